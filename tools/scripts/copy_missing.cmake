# cmake -DFROM=<folder> -DTO=<folder> -P copy_missing.cmake
# Copies the files of FROM that TO does not have; never replaces a file.
if(NOT FROM OR NOT TO)
  message(FATAL_ERROR "copy_missing.cmake runs as cmake -DFROM=<folder> -DTO=<folder> -P copy_missing.cmake")
endif()
file(MAKE_DIRECTORY "${TO}")
file(GLOB files RELATIVE "${FROM}" "${FROM}/*")
foreach(f ${files})
  if(NOT EXISTS "${TO}/${f}")
    file(COPY "${FROM}/${f}" DESTINATION "${TO}")
  endif()
endforeach()
