# Run by CPack on the installed tree before packing: strips the programs and the library as
# dh_strip does, without the compiler's notes that only take room.
file(GLOB_RECURSE installed LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS installed)
  execute_process(COMMAND file --brief --mime-type ${file} OUTPUT_VARIABLE type
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(type STREQUAL "application/x-sharedlib" OR type STREQUAL "application/x-pie-executable"
     OR type STREQUAL "application/x-executable")
    set(unneeded)
    if(file MATCHES "\\.so$")
      set(unneeded --strip-unneeded)
    endif()
    execute_process(COMMAND strip ${unneeded} --remove-section=.comment --remove-section=.note ${file}
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "strip failed on ${file}")
    endif()
  endif()
endforeach()
