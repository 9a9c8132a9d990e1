# The game finds its assets from its own place, so the installed tree may be moved as a whole.
install(TARGETS lumfern lumfern-server RUNTIME DESTINATION bin)
# The bake's own records of what it made stay behind.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION share/lumfern
    PATTERN .ledger EXCLUDE
    PATTERN .stamp EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/src/desktop/lumfern.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/assets/AssetBundles/Android/ui_common_sheets/app_icon.png
    DESTINATION share/icons/hicolor/512x512/apps RENAME lumfern.png)
