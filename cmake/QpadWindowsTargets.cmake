# The settings that every Windows program and library of the project shares.
# The whole tree takes the wide Windows functions (UNICODE), static linking
# and the dist folder from CMakeLists.txt; what each target needs besides
# comes from these two functions, so that it is written once.

# qpad_add_windows_program(<name> [CONSOLE] [TEST] [MANIFEST] <sources>...)
#   A program with the wide entry point: wWinMain in the window subsystem,
#   or wmain with CONSOLE. TEST puts it into tests-bin, beside the test
#   programs, and never among the shipped ones. MANIFEST embeds the shipped
#   programs' application manifest (QpadProgram.manifest): per-monitor DPI
#   awareness, common controls 6, asInvoker, Windows 7 to 11.
set(QPAD_PROGRAM_MANIFEST "${CMAKE_CURRENT_LIST_DIR}/QpadProgram.manifest")
function(qpad_add_windows_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "CONSOLE;TEST;MANIFEST" "" "")
  set(sources ${arg_UNPARSED_ARGUMENTS})
  if(arg_MANIFEST)
    set(QPAD_MANIFEST_NAME "${name}")
    set(QPAD_MANIFEST_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
    set(manifest "${CMAKE_CURRENT_BINARY_DIR}/${name}.manifest")
    configure_file("${QPAD_PROGRAM_MANIFEST}" "${manifest}" @ONLY)
    # 1 is CREATEPROCESS_MANIFEST_RESOURCE_ID, 24 is RT_MANIFEST.
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${name}_manifest.rc" CONTENT "1 24 \"${manifest}\"\n")
    list(APPEND sources "${CMAKE_CURRENT_BINARY_DIR}/${name}_manifest.rc")
  endif()
  if(arg_CONSOLE)
    add_executable(${name} ${sources})
  else()
    add_executable(${name} WIN32 ${sources})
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
