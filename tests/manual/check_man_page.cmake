# cmake -DGENERATOR=<man_page> -DTOOL=<tool> -DPAGE=<man/tool.1> -P check_man_page.cmake
# Fails when the page in the repository is not what the tool's option table
# makes now, and says how to refresh it.
execute_process(COMMAND ${GENERATOR} ${TOOL} OUTPUT_VARIABLE made RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "man_page ${TOOL} failed (status ${status})")
endif()
file(READ ${PAGE} committed)
if(NOT made STREQUAL committed)
  message(FATAL_ERROR "${PAGE} is not what the option table of ${TOOL} makes; refresh it from the build folder:\n"
                      "  ./man_page ${TOOL} > ${PAGE}")
endif()
