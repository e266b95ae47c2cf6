# cmake -DFROM=<folder> -DTO=<folder> -P seed_data_folder.cmake
# Lays the shipped data sets into the program's Data folder, once: only while that folder holds
# no account list of either set. A Data folder in use is the user's own and is left exactly as
# it is, so that a rebuild never brings back the file of an account the user deleted, renamed or
# archived.
if(NOT FROM OR NOT TO)
  message(FATAL_ERROR "seed_data_folder.cmake runs as cmake -DFROM=<folder> -DTO=<folder> -P seed_data_folder.cmake")
endif()
if(EXISTS "${TO}/BankAcctName.Dat" OR EXISTS "${TO}/Sample BankAcctName.Dat")
  return()
endif()
file(MAKE_DIRECTORY "${TO}")
file(GLOB files RELATIVE "${FROM}" "${FROM}/*")
foreach(f ${files})
  if(NOT EXISTS "${TO}/${f}")
    file(COPY "${FROM}/${f}" DESTINATION "${TO}")
  endif()
endforeach()
