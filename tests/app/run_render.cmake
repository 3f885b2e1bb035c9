# Runs tremolas-render in its own folder and checks its exit code and what it
# printed (stdout and stderr together) against a regular expression.
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${RENDER} ${ARGS} WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE exit OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT exit EQUAL EXIT)
  message(FATAL_ERROR "exit ${exit}, expected ${EXIT}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "output does not match «${EXPECT}»\nstdout: ${out}\nstderr: ${err}")
endif()
