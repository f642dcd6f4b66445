# Fails when LIBRARY defines an internal function (i_...) at global scope: all modules link into
# one library, so two modules' internals of one name would silently merge.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND nm --defined-only --format=posix ${LIBRARY}
  OUTPUT_VARIABLE salida RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "(^|\n)_Z[0-9]+i_[A-Za-z0-9_]+" globales "${salida}")
if(globales)
  string(REPLACE "\n" "" globales "${globales}")
  list(JOIN globales "\n  " texto)
  message(FATAL_ERROR "internal functions at global scope (put them in their module's namespace):\n  ${texto}")
endif()
message(STATUS "every internal function is inside a namespace")
