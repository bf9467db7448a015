# The settings of a build. They reach the code through shell/services/BuildSettings.h.

function(lumo5_choice name default help)
    set(${name} "${default}" CACHE STRING "${help}")
    set_property(CACHE ${name} PROPERTY STRINGS ${default} ${ARGN})
    set(choices ${default} ${ARGN})
    if(NOT ${name} IN_LIST choices)
        list(JOIN choices ", " choices)
        message(FATAL_ERROR "${name} must be one of: ${choices}")
    endif()
endfunction()

function(lumo5_fixed_length_text name default length help)
    set(${name} "${default}" CACHE STRING "${help}")
    string(LENGTH "${${name}}" actual)
    if(NOT actual EQUAL length)
        message(FATAL_ERROR "${name} must be ${length} ASCII characters long")
    endif()
endfunction()

lumo5_choice(LUMO5_EDITION Lumo5 "Edition" Solvaren Wirk)
lumo5_choice(LUMO5_PROFILE Tablet "Display profile"
    FixedTablet Phone ScaledPhone Web WebHD WebPhone Desktop DesktopHD DesktopPhone)
lumo5_choice(LUMO5_PUBLICATION Standalone "Publication" Web)

lumo5_fixed_length_text(LUMO5_CONFIG_KEY "hollyfern.tab+72" 16 "Key of the configuration database")
set(LUMO5_INTEGRATOR_PASSWORD "plimsok" CACHE STRING "Integrator password until a scene tile brings its own")
set(LUMO5_REMOTE_HOST "localhost" CACHE STRING "Host of the remote-access server")
lumo5_fixed_length_text(LUMO5_REMOTE_PREFIX "lumo5" 5 "Prefix of the remote-access hash")
