# Runs the executable twice with the same arguments in two fresh folders and checks that both
# runs wrote the very same file.
#   cmake -DEXE=... -DARGS="a;b" -DFILE=state.json -DWORK=dir -P run_twice.cmake
file(REMOVE_RECURSE ${WORK})
foreach(run first second)
    file(MAKE_DIRECTORY ${WORK}/${run})
    execute_process(COMMAND ${EXE} ${ARGS}
        WORKING_DIRECTORY ${WORK}/${run}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the ${run} run ended with ${rc}:\n${out}${err}")
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first/${FILE}
                        ${WORK}/second/${FILE}
                RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "two runs with one seed and one script wrote different ${FILE}")
endif()
