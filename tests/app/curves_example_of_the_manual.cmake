# Runs the Python example of tremolas-render(1) on a file of --curves that
# the program wrote: the format the page documents is the one written.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${PAGE} page)
string(FIND "${page}" "con Python:" at)
string(SUBSTRING "${page}" ${at} -1 page)
string(FIND "${page}" "\n.nf\n" start)
string(FIND "${page}" "\n.fi\n" end)
if(at EQUAL -1 OR start EQUAL -1 OR end LESS start)
  message(FATAL_ERROR "no Python example in ${PAGE}")
endif()
math(EXPR start "${start} + 5")
math(EXPR length "${end} - ${start}")
string(SUBSTRING "${page}" ${start} ${length} example)
file(WRITE ${WORK}/example.py "${example}\n")

execute_process(COMMAND ${RENDER} --formula x*y --sides 2,2 --below --asymptotic 0.3,0.2 --above
                        --geodesic 0.3,-0.2,40,-10 --curves c.json
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE exit ERROR_VARIABLE err)
if(NOT exit EQUAL 0)
  message(FATAL_ERROR "tremolas-render exited ${exit}: ${err}")
endif()
execute_process(COMMAND ${PYTHON} example.py WORKING_DIRECTORY ${WORK} RESULT_VARIABLE exit OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
set(start "\\[[-0-9.e]+, [-0-9.e]+\\] [1-9][0-9]*\n")
set(expected "^asymptotic 1 forward below ${start}asymptotic 1 backward below ${start}asymptotic 2 forward below ${start}")
string(APPEND expected "asymptotic 2 backward below ${start}geodesic None forward above ${start}$")
if(NOT exit EQUAL 0 OR NOT out MATCHES "${expected}")
  message(FATAL_ERROR "the example of the page gives (exit ${exit}):\n${out}${err}\nexample:\n${example}")
endif()
