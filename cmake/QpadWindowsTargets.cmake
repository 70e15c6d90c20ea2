# The settings that every Windows program and library of the project shares.
# The whole tree takes the wide Windows functions (UNICODE), static linking
# and the dist folder from CMakeLists.txt; what each target needs besides
# comes from these two functions, so that it is written once.

# qpad_add_windows_program(<name> [CONSOLE] [TEST] <sources>...)
#   A program with the wide entry point: wWinMain in the window subsystem,
#   or wmain with CONSOLE. TEST puts it into tests-bin, beside the test
#   programs, and never among the shipped ones.
function(qpad_add_windows_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "CONSOLE;TEST" "" "")
  if(arg_CONSOLE)
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  else()
    add_executable(${name} WIN32 ${arg_UNPARSED_ARGUMENTS})
  endif()
  if(MINGW)
    target_link_options(${name} PRIVATE -municode)
  endif()
  if(arg_TEST)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "$<1:${CMAKE_BINARY_DIR}/tests-bin>")
  endif()
endfunction()

# qpad_add_windows_library(<name> [TEST] [OUTPUT_NAME <file name>] <sources>...)
#   A DLL named after its target (or OUTPUT_NAME), without the "lib" that
#   MinGW would put in front. TEST as above.
function(qpad_add_windows_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TEST" "OUTPUT_NAME" "")
  add_library(${name} SHARED ${arg_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES PREFIX "")
  if(arg_OUTPUT_NAME)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME "${arg_OUTPUT_NAME}")
  endif()
  if(arg_TEST)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "$<1:${CMAKE_BINARY_DIR}/tests-bin>")
  endif()
endfunction()
