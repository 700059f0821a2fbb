# SPDX-FileCopyrightText: 2026 The Tillwick developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation as a Linux desktop program, and a Debian package (cpack -G DEB).
include(GNUInstallDirs)

install(TARGETS tillwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) also drops the compilers' notes, as Debian's own strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tillwick\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(FILES ${PROJECT_SOURCE_DIR}/src/app/register.html ${PROJECT_SOURCE_DIR}/src/app/register.de.html
              ${PROJECT_SOURCE_DIR}/src/app/register.fr.html ${PROJECT_SOURCE_DIR}/src/app/register.es.html
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tillwick)
install(FILES ${PROJECT_SOURCE_DIR}/dist/org.example.Tillwick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/org.example.Tillwick.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/dist/org.example.Tillwick.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the changelog as Debian keeps them: compressed with "gzip -9n" (no name or
# time inside, so every build makes the same bytes). The copyright file is machine-readable.
find_program(TILLWICK_GZIP gzip REQUIRED)
set(compressed)
foreach(name changelog tillwick.1)
  set(source ${PROJECT_SOURCE_DIR}/dist/${name})
  set(output ${CMAKE_BINARY_DIR}/dist/${name}.gz)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist
    COMMAND sh -c "\"$1\" -9n <\"$2\" >\"$3\"" gzip ${TILLWICK_GZIP} ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND compressed ${output})
endforeach()
add_custom_target(tillwick_docs ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/dist/tillwick.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright ${CMAKE_BINARY_DIR}/dist/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tillwick)
install(FILES ${PROJECT_SOURCE_DIR}/dist/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tillwick)

set(CPACK_PACKAGE_NAME tillwick)
set(CPACK_PACKAGE_VENDOR "The Tillwick developers")
set(CPACK_PACKAGE_CONTACT "Tillwick developers <tillwick@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Small cash register for bake sales and market stalls")
set(CPACK_PACKAGE_DESCRIPTION
    "Tillwick is a stand-alone cash register for one person selling from a
laptop, at a bake sale or a market stall. One window holds two tabs.

On the Edit Inventory tab the user keeps the items for sale, each with a name,
a price, a quantity in stock and a barcode of up to three digits, and saves
them to or loads them from inventory files in a data folder of their own.

On the Purchase tab the cashier rings up a sale by typing barcodes, adds sales
tax, adjusts the final amount for coupons and sees the change for the amount
paid, broken down into US bills and coins.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tillwick)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
# Folders in the package are 0755 whatever the umask of the build; files are 0644, the program
# 0755, all owned by root.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
