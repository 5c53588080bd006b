# Runs one drivecalc case: CASE.args holds the arguments, one a line ("@DATA@" stands for the
# fixture folder; a line beginning with "#" is a comment, e.g. naming where the figures come
# from); CASE.expected the exact standard output; CASE.status the exit status (0 when the file
# is absent); CASE.stderr, when present, the exact standard error ("@DATA@"
# again for the fixture folder), so that a case that fails checks why it failed.
# Current policies, so that "@DATA@" below stays a literal instead of being read as a variable.
cmake_policy(VERSION 3.25)
file(STRINGS ${CASE}.args arguments ENCODING UTF-8)
list(FILTER arguments EXCLUDE REGEX "^#")
list(TRANSFORM arguments REPLACE "@DATA@" "${DATA}")
set(expected_status 0)
if(EXISTS ${CASE}.status)
  file(STRINGS ${CASE}.status expected_status)
endif()
execute_process(COMMAND ${DRIVECALC} ${arguments}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
file(READ ${CASE}.expected expected)
if(NOT status EQUAL expected_status)
  message(FATAL_ERROR "exit status ${status}, expected ${expected_status}\nstderr:\n${errors}")
endif()
if(NOT output STREQUAL expected)
  file(WRITE ${CASE}.actual "${output}")
  message(FATAL_ERROR "output differs from ${CASE}.expected (written to ${CASE}.actual)\n${output}\nstderr:\n${errors}")
endif()
if(EXISTS ${CASE}.stderr)
  file(READ ${CASE}.stderr expected_errors)
  string(REPLACE "@DATA@" "${DATA}" expected_errors "${expected_errors}")
  if(NOT errors STREQUAL expected_errors)
    message(FATAL_ERROR "standard error differs from ${CASE}.stderr\n${errors}")
  endif()
endif()
