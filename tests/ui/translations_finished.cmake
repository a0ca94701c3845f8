# Fails unless every text of a translation file is translated and finished, as lrelease counts
# them. lrelease reads the file and writes its compiled form apart; the file stays as it is.
#   cmake -DLRELEASE=... -DTS_FILE=... -DWORK_DIR=... -P translations_finished.cmake
get_filename_component(name ${TS_FILE} NAME_WE)
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${LRELEASE} ${TS_FILE} -qm ${WORK_DIR}/${name}.qm
                OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
message("${report}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lrelease failed on ${TS_FILE}")
endif()
if(NOT report MATCHES "Generated [0-9]+ translation\\(s\\) \\([0-9]+ finished and 0 unfinished\\)")
    message(FATAL_ERROR "${TS_FILE}: a translation is unfinished")
endif()
if(report MATCHES "Ignored [0-9]+ untranslated")
    message(FATAL_ERROR "${TS_FILE}: a text is not translated")
endif()
