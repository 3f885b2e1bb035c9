# Runs the window program where no window can be opened and checks that it
# ends with 255 and says why on stderr, rather than aborting.
# -DPROGRAM=... -DPLATFORM=... (empty: Qt's default) -DDISPLAY_NAME=... (empty: unset)
set(environment --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
if(PLATFORM)
  list(APPEND environment QT_QPA_PLATFORM=${PLATFORM})
endif()
if(DISPLAY_NAME)
  list(APPEND environment DISPLAY=${DISPLAY_NAME})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${PROGRAM}
                RESULT_VARIABLE code ERROR_VARIABLE errors OUTPUT_QUIET TIMEOUT 30)
if(NOT code EQUAL 255)
  message(FATAL_ERROR "exit code ${code}, not 255; stderr:\n${errors}")
endif()
if(NOT errors MATCHES "^tremolas: no se puede abrir la ventana: [^\n]+\n$")
  message(FATAL_ERROR "stderr is not one line saying why:\n${errors}")
endif()
