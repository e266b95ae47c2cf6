# Paints the theme pictures and the window bitmaps into the program folder's image folder.
# The stamp stands for the whole set: it is remade whenever the painter is rebuilt.
set(QB_PICTURES_DIR "${APP_DIR}/1024 x 768 Images")
set(QB_PICTURES_STAMP "${CMAKE_BINARY_DIR}/pictures.stamp")
add_custom_command(
  OUTPUT ${QB_PICTURES_STAMP}
  COMMAND make_pictures ${QB_PICTURES_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${QB_PICTURES_STAMP}
  DEPENDS make_pictures
  COMMENT "Painting the theme pictures and window bitmaps"
  VERBATIM)
add_custom_target(pictures ALL DEPENDS ${QB_PICTURES_STAMP})
