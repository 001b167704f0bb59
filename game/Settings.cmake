# Reads a settings file of `key = value` lines into CMake variables of the same names, in the
# caller's scope.
macro(tinycrew_read_settings ini)
    file(STRINGS "${ini}" lines)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*#" OR NOT line MATCHES "=")
            continue()
        endif()
        string(REGEX MATCH "^[ \t]*([A-Za-z0-9_]+)[ \t]*=[ \t]*(.*)$" _ "${line}")
        set(key "${CMAKE_MATCH_1}")
        string(STRIP "${CMAKE_MATCH_2}" value)
        if(value MATCHES "\\)tcs\"")
            message(FATAL_ERROR "settings: the value of ${key} may not contain )tcs\"")
        endif()
        set(${key} "${value}")
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ini}")
endmacro()

# Writes the game's settings table from Settings.cpp.in. Every key the table names must be
# present.
function(tinycrew_generate_settings ini output)
    tinycrew_read_settings("${ini}")
    foreach(key host_activity_class host_feedback_class admob_app_id admob_unit_banner
                admob_unit_interstitial admob_unit_rewarded partner_app_id
                partner_app_signature link_publisher_page link_game_page link_publisher_search
                link_facebook link_twitter link_youtube link_privacy parental_gate)
        if(NOT DEFINED ${key})
            message(FATAL_ERROR "settings: ${ini} has no value for ${key}")
        endif()
    endforeach()
    if(NOT parental_gate MATCHES "^(on|off)$")
        message(FATAL_ERROR "settings: parental_gate must be on or off, not '${parental_gate}'")
    endif()
    configure_file("${PROJECT_SOURCE_DIR}/game/app/Settings.cpp.in" "${output}" @ONLY)
endfunction()
