# Run by `cmake --install`: writes the manual page from QUORVANE_MAN_TEMPLATE
# with the pictures' and the program's folders under this installation's prefix and installs it
# into QUORVANE_MAN_DIR. Each run stages its page in a folder of its own under
# QUORVANE_MAN_STAGE, so that installations running at once do not meet.
set(QUORVANE_PICTURE_FOLDER "${CMAKE_INSTALL_PREFIX}/${QUORVANE_PICTURE_DIR}")
set(QUORVANE_GAME_FOLDER "${CMAKE_INSTALL_PREFIX}/${QUORVANE_GAME_DIR}")
file(READ "${QUORVANE_MAN_TEMPLATE}" template)
string(CONFIGURE "${template}" page @ONLY)
string(RANDOM LENGTH 16 stage_name)
set(stage "${QUORVANE_MAN_STAGE}/manual-page-${stage_name}")
file(WRITE "${stage}/quorvane.6" "${page}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUORVANE_MAN_DIR}" TYPE FILE
     FILES "${stage}/quorvane.6")
file(REMOVE_RECURSE "${stage}")
