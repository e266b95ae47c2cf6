# The own and the sample data set, written by make_data into the program's Data folder. They are
# written again whenever make_data is rebuilt, which replaces the files of both sets.
set(QB_DATA_DIR "${APP_DIR}/Data")
add_custom_command(
  OUTPUT "${QB_DATA_DIR}/BankAcctName.Dat" "${QB_DATA_DIR}/Sample BankAcctName.Dat"
  COMMAND make_data "${QB_DATA_DIR}"
  DEPENDS make_data
  COMMENT "Writing the own and the sample data set"
  VERBATIM)
add_custom_target(shipped_data ALL
  DEPENDS "${QB_DATA_DIR}/BankAcctName.Dat" "${QB_DATA_DIR}/Sample BankAcctName.Dat")
