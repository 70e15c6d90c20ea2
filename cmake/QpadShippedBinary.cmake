# The programs and the hook library ship with their sections aligned in the
# file as in memory, and without debug information: the
# static C++ runtime alone brings megabytes of DWARF and the symbol table.
# After each link the symbols move to build/win/symbols/<file>.debug, which
# scripts/package-release.sh packs beside the release for crash reports, and
# the binary keeps a .gnu_debuglink naming that file so that gdb and
# addr2line find it when it lies beside the binary.
set(QPAD_SYMBOLS_DIR "${CMAKE_BINARY_DIR}/symbols")

function(qpad_ship_without_debug_info target)
  if(NOT MINGW OR NOT CMAKE_OBJCOPY)
    return()
  endif()
  # Sections aligned in the file as in memory (4096 bytes): a loader that
  # maps an image only when the two agree (Wine's) then shares the pages
  # with the file instead of reading them into private memory.
  target_link_options(${target} PRIVATE "LINKER:--file-alignment,4096")
  set(binary "$<TARGET_FILE:${target}>")
  set(symbols "${QPAD_SYMBOLS_DIR}/$<TARGET_FILE_NAME:${target}>.debug")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${QPAD_SYMBOLS_DIR}"
    COMMAND "${CMAKE_OBJCOPY}" --only-keep-debug "${binary}" "${symbols}"
    COMMAND "${CMAKE_OBJCOPY}" --strip-all "--add-gnu-debuglink=${symbols}" "${binary}"
    COMMENT "Moving the debug information of ${target} to symbols/"
    VERBATIM)
endfunction()
