# Draws a picture as PNG and has pngcheck, which checks every chunk and the
# compressed pixels, read it; its report must match EXPECT (the size, the
# kind of image and the resolution).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${RENDER} ${ARGS} -o picture.png WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE exit ERROR_VARIABLE err)
if(NOT exit EQUAL 0)
  message(FATAL_ERROR "tremolas-render exited ${exit}: ${err}")
endif()
execute_process(COMMAND ${PNGCHECK} -v picture.png WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE exit OUTPUT_VARIABLE report ERROR_VARIABLE err)
if(NOT exit EQUAL 0 OR NOT report MATCHES "No errors detected")
  message(FATAL_ERROR "pngcheck exited ${exit}: ${report}${err}")
endif()
if(NOT report MATCHES "${EXPECT}")
  message(FATAL_ERROR "pngcheck's report does not match «${EXPECT}»:\n${report}")
endif()
