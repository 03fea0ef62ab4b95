# Run by CPack on its staging folder before it builds the package: compresses
# the manual pages and the changelog as Debian's policy asks (gzip -9n: no
# name or time stamp, so the package is the same from build to build).
file(GLOB_RECURSE pages
  ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/*.[1-9]
  ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/tallamor/changelog)
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9nf ${page} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${page} failed")
  endif()
endforeach()
