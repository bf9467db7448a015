set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

option(LUMO5_WERROR "Treat warnings as errors" OFF)
option(LUMO5_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(LUMO5_FUZZ "Let libFuzzer drive lumo5-fuzz (needs clang)" OFF)

# Libraries and programs get the same flags, so that they can share one precompiled header.
add_compile_options(-fPIC -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 raises both inside the standard library once it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
if(LUMO5_WERROR)
    add_compile_options(-Werror)
endif()

if(LUMO5_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/cached-compiler)
endif()
