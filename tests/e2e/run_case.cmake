# Runs the executable once and checks its exit code and output.
#   cmake -DEXE=... -DARGS="a;b" -DRC=0 -DMATCH=regex -DWORK=dir -P run_case.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${EXE} ${ARGS}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
set(all "${out}${err}")
if(NOT rc STREQUAL RC)
    message(FATAL_ERROR "exit code ${rc}, expected ${RC}; output:\n${all}")
endif()
if(DEFINED MATCH AND NOT all MATCHES "${MATCH}")
    message(FATAL_ERROR "output does not match \"${MATCH}\":\n${all}")
endif()
foreach(f ${FILES})
    if(NOT EXISTS ${WORK}/${f})
        message(FATAL_ERROR "${f} was not written; output:\n${all}")
    endif()
endforeach()
