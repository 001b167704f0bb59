# The natives the Java host calls, exported under the Java naming rule for the host classes of a
# settings file: Java_<class path, mangled>_<method>. The build writes them from
# HostExports.cpp.in, so a change of class path in the settings is a change of symbol names,
# with nothing registered at run time.

# The JNI short-name mangling of a class path: "_" becomes "_1", "$" "_00024", "/" "_".
function(tinycrew_jni_mangle path out)
    if(NOT path MATCHES "^[A-Za-z_$][A-Za-z0-9_$]*(/[A-Za-z_$][A-Za-z0-9_$]*)*$")
        message(FATAL_ERROR "settings: '${path}' is not a class path of ASCII names (org/x/Y)")
    endif()
    string(REPLACE "_" "_1" mangled "${path}")
    string(REPLACE "$" "_00024" mangled "${mangled}")
    string(REPLACE "/" "_" mangled "${mangled}")
    set(${out} "${mangled}" PARENT_SCOPE)
endfunction()

function(tinycrew_generate_jni_exports ini output)
    tinycrew_read_settings("${ini}")
    tinycrew_jni_mangle("${host_activity_class}" activity)
    tinycrew_jni_mangle("${host_feedback_class}" feedback)
    get_filename_component(ini_name "${ini}" NAME)
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/HostExports.cpp.in" "${output}" @ONLY)
endfunction()

# A device library: the game with the settings of `ini` (its settings table and its natives'
# names), the start entries, and any further sources after the two arguments (a test's probe).
function(tinycrew_device_library target ini)
    set(gen ${CMAKE_CURRENT_BINARY_DIR}/${target}_generated)
    tinycrew_generate_settings(${ini} ${gen}/Settings.cpp)
    tinycrew_generate_jni_exports(${ini} ${gen}/HostExports.cpp)
    add_library(${target} SHARED
        ${PROJECT_SOURCE_DIR}/app/android/DeviceEntry.cpp
        ${PROJECT_SOURCE_DIR}/app/GameEntry.cpp
        ${gen}/Settings.cpp
        ${gen}/HostExports.cpp
        ${ARGN}
    )
    target_link_libraries(${target} PRIVATE tinycrew::app_core tinycrew::game tinycrew::host_jni
                          tinycrew_warnings)
endfunction()
