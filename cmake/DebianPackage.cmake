# SPDX-License-Identifier: MIT
# The Debian package (cpack -G DEB, through scripts/package-deb.sh): the files the install rules
# put under /usr, the copyright, a changelog and the manual page. Run-time libraries are found
# with dpkg-shlibdeps; a font with the Chinese glyphs is named here, since nothing links to one.

set(TAVRELIN_PACKAGER "Orvessa <packages@${TAVRELIN_MAKER_HOST}>" CACHE STRING "Maintainer of the Debian package")

include(GNUInstallDirs)
set(doc_dir "${CMAKE_INSTALL_DATADIR}/doc/tavrelin")
set(changelog "${CMAKE_CURRENT_BINARY_DIR}/changelog")
file(WRITE "${changelog}" "tavrelin (${TAVRELIN_PRODUCT_VERSION}) unstable; urgency=medium

  * Release ${TAVRELIN_PRODUCT_VERSION}.

 -- ${TAVRELIN_PACKAGER}  Sun, 26 Jan 2014 00:00:00 +0000
")
# gzip -n: no name or time stamp inside, so that the package is the same on every build.
configure_file("${PROJECT_SOURCE_DIR}/resources/linux/tavrelin.1.in" "${CMAKE_CURRENT_BINARY_DIR}/tavrelin.1" @ONLY)
foreach(file "${changelog}" "${CMAKE_CURRENT_BINARY_DIR}/tavrelin.1")
    get_filename_component(name "${file}" NAME)
    execute_process(COMMAND gzip -9nc "${file}" OUTPUT_FILE "${CMAKE_CURRENT_BINARY_DIR}/${name}.gz"
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/resources/linux/copyright" "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz"
        DESTINATION "${doc_dir}")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/tavrelin.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrelin)
set(CPACK_PACKAGE_VERSION "${TAVRELIN_PRODUCT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${TAVRELIN_PACKAGER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard shortcut reference in Simplified Chinese")
set(CPACK_PACKAGE_DESCRIPTION "Tavrelin is a small reference of keyboard shortcuts for people who read
Chinese. Its window lists eight categories, from everyday keys to dialog,
accessibility and Windows key shortcuts, and shows the key combinations of
the one you pick with what each one does. Ctrl+F searches all eight tables,
by words or by pressing the combination itself.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${TAVRELIN_MAKER_HOST}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei | fonts-noto-cjk | fonts-droid-fallback")
# Qt's own texts (menus, message boxes) in Chinese; without them they show in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
