# Draws a picture as a metafile and as SVG, reads the metafile back with
# libwmf's wmf2svg, and checks that the reader found every line and the three
# caption lines that our own SVG has.
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${RENDER} ${ARGS} -o picture.wmf -o picture.svg WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE exit ERROR_VARIABLE err)
if(NOT exit EQUAL 0)
  message(FATAL_ERROR "tremolas-render exited ${exit}: ${err}")
endif()
execute_process(COMMAND ${WMF2SVG} picture.wmf WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE exit OUTPUT_VARIABLE read_back ERROR_VARIABLE err)
if(NOT exit EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "wmf2svg exited ${exit}: ${err}")
endif()
file(READ ${WORK}/picture.svg ours)

string(REGEX MATCHALL "<line " read_back_lines "${read_back}")
string(REGEX MATCHALL " L" our_lines "${ours}")
string(REGEX MATCHALL "<text" read_back_texts "${read_back}")
string(REGEX MATCHALL "<text" our_texts "${ours}")
list(LENGTH read_back_lines read_back_line_count)
list(LENGTH our_lines our_line_count)
list(LENGTH read_back_texts read_back_text_count)
list(LENGTH our_texts our_text_count)
if(NOT read_back_line_count EQUAL our_line_count OR NOT read_back_text_count EQUAL our_text_count)
  message(FATAL_ERROR "wmf2svg read ${read_back_line_count} lines and ${read_back_text_count} texts; "
                      "the picture has ${our_line_count} lines and ${our_text_count} texts")
endif()
if(our_line_count LESS 100 OR NOT our_text_count EQUAL 3)
  message(FATAL_ERROR "the picture has ${our_line_count} lines and ${our_text_count} texts")
endif()
