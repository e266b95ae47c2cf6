# The own and the sample data set. make_data writes them into a staging folder of the build
# whenever it is rebuilt; the program's Data folder receives them only while it holds no data
# set, so data entered into the built program is never overwritten or added to by a rebuild.
set(QB_SHIPPED_DATA "${CMAKE_BINARY_DIR}/shipped/Data")
set(QB_DATA_DIR "${APP_DIR}/Data")
add_custom_command(
  OUTPUT "${QB_SHIPPED_DATA}/BankAcctName.Dat" "${QB_SHIPPED_DATA}/Sample BankAcctName.Dat"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${QB_SHIPPED_DATA}"
  COMMAND make_data "${QB_SHIPPED_DATA}"
  DEPENDS make_data
  COMMENT "Writing the own and the sample data set"
  VERBATIM)
add_custom_target(shipped_data ALL
  COMMAND ${CMAKE_COMMAND} -DFROM=${QB_SHIPPED_DATA} -DTO=${QB_DATA_DIR}
          -P ${CMAKE_SOURCE_DIR}/tools/scripts/seed_data_folder.cmake
  DEPENDS "${QB_SHIPPED_DATA}/BankAcctName.Dat" "${QB_SHIPPED_DATA}/Sample BankAcctName.Dat"
  VERBATIM)
