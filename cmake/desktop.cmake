# What `cmake --install` adds so that the desktop's menu can start the game.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/pelvanto.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/brand/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME pelvanto.svg)
