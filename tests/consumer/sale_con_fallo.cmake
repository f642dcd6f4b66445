# Runs PROGRAMA --falla: the kit's default reporter must print the unmet expectation and make the
# process exit with status 1, with no sanitizer report.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PROGRAMA} --falla RESULT_VARIABLE rc OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
if(NOT rc EQUAL 1 OR NOT errores MATCHES "guion\\.cpp:[0-9]+: failure: expected dialog never shown: \"nunca\""
   OR errores MATCHES "Sanitizer|runtime error")
  message(FATAL_ERROR "expected exit status 1 and the kit's failure, got ${rc}:\n${salida}${errores}")
endif()
