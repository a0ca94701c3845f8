# Runs PROGRAM with no display and no Qt platform in its environment, or with DISPLAY naming
# one that cannot be reached: it must fail with a status of its own (not Qt's abort), print
# nothing on standard output, and one line on standard error that names the display, in English
# or, given EXPECTED, holding that text of its translation.
if(DEFINED UNREACHABLE_DISPLAY)
    set(display DISPLAY=${UNREACHABLE_DISPLAY})
else()
    set(display --unset=DISPLAY)
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${display} --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${PROGRAM}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
message(STATUS "status: ${status}\nstandard error: ${err}")
if(NOT status MATCHES "^[0-9]+$" OR status EQUAL 0)
    message(FATAL_ERROR "expected a failing exit status, got '${status}'")
endif()
if(NOT out STREQUAL "")
    message(FATAL_ERROR "expected nothing on standard output, got '${out}'")
endif()
string(REGEX MATCHALL "\n" line_ends "${err}")
list(LENGTH line_ends lines)
if(NOT lines EQUAL 1 OR NOT err MATCHES "DISPLAY.*\n$")
    message(FATAL_ERROR "expected one line about the display, got '${err}'")
endif()
if(NOT DEFINED EXPECTED)
    set(EXPECTED "its windows on")
endif()
string(FIND "${err}" "${EXPECTED}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "expected '${EXPECTED}' in '${err}'")
endif()
