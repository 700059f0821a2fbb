# Installation as a Linux desktop program, and a Debian package (cpack -G DEB).
include(GNUInstallDirs)

install(TARGETS tillwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/src/app/register.html DESTINATION ${CMAKE_INSTALL_DATADIR}/tillwick)
install(FILES ${PROJECT_SOURCE_DIR}/dist/org.example.Tillwick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/org.example.Tillwick.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/dist/org.example.Tillwick.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME tillwick)
set(CPACK_PACKAGE_VENDOR "The Tillwick developers")
set(CPACK_PACKAGE_CONTACT "Tillwick developers <tillwick@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Small cash register for bake sales and market stalls")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tillwick)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
