# A folder is a target: every source file in it is built, and nothing has to be listed.

set(LUMO5_COMMON_HEADERS
    <QColor> <QDateTime> <QHash> <QImage> <QPainterPath> <QRectF> <QString> <QStringList> <QTransform>
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <string> <variant> <vector>)

# An empty library that only carries a precompiled header for others to reuse.
function(lumo5_precompiled_header target)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Gui)
    target_precompile_headers(${target} PRIVATE ${LUMO5_COMMON_HEADERS} ${ARGN})
endfunction()

function(lumo5_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# lumo5_library(<target> <folder> <libraries>...): all of the folder but its main.cpp.
function(lumo5_library target folder)
    lumo5_sources(sources ${folder})
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARGN})
    target_precompile_headers(${target} REUSE_FROM lumo5_pch)
endfunction()

# lumo5_program(<name> <folder> <libraries>...): all of the folder, as a program.
function(lumo5_program name folder)
    lumo5_sources(sources ${folder})
    add_executable(${name} ${folder}/main.cpp ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM lumo5_pch)
endfunction()
