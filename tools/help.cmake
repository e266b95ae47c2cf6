# Copies the user manual and the licence text to the program folder's Help/, and the manifest
# file beside the program.
file(GLOB QB_HELP_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Help/*)
set(QB_HELP_OUTPUTS)
foreach(src ${QB_HELP_FILES})
  get_filename_component(name ${src} NAME)
  set(dest "${APP_DIR}/Help/${name}")
  add_custom_command(
    OUTPUT ${dest}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${APP_DIR}/Help
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dest}
    DEPENDS ${src}
    VERBATIM)
  list(APPEND QB_HELP_OUTPUTS ${dest})
endforeach()

set(QB_MANIFEST_SRC "${CMAKE_SOURCE_DIR}/assets/Quillby.exe.Manifest")
set(QB_MANIFEST "${APP_DIR}/Quillby.exe.Manifest")
add_custom_command(
  OUTPUT ${QB_MANIFEST}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QB_MANIFEST_SRC} ${QB_MANIFEST}
  DEPENDS ${QB_MANIFEST_SRC}
  VERBATIM)

add_custom_target(help_files ALL DEPENDS ${QB_HELP_OUTPUTS} ${QB_MANIFEST})
