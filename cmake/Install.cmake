# The installed layout and the Debian package.
#
#   bin/                      korvandel, kvwipe
#   lib/<multiarch>/korvandel/ (or lib/korvandel/)
#                             the companion library, found through the
#                             programs' RUNPATH ($ORIGIN/../lib/...)
#   share/korvandel/          the help, the GNOME Files script
#   share/applications, share/metainfo, share/icons/hicolor,
#   share/kio/servicemenus, share/nemo/actions, share/man/man1
#
# The programs find their data relative to their own folder, so the same
# build runs from the build tree and from any prefix it is installed to.

# The path from the programs' folder to the data folder, which the running
# program takes as the sign of an installed layout (see InstalledDataFolder).
file(RELATIVE_PATH kv_data_from_bin "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/korvandel")
target_compile_definitions(kv_platform PRIVATE KV_DATA_FROM_BIN="${kv_data_from_bin}")

install(TARGETS kvwipe RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(TARGET korvandel)
  install(TARGETS korvandel RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  add_subdirectory(packaging)
endif()

# Debian wants a copyright file and a compressed change log in the package's
# documentation folder; other systems get them too. Lintian finds nothing to
# override in the package: scripts/test-package fails on any warning.
set(kv_doc_dir "${CMAKE_INSTALL_DATADIR}/doc/korvandel")
set(kv_changelog "${CMAKE_BINARY_DIR}/packaging/changelog.gz")
add_custom_command(
  OUTPUT "${kv_changelog}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/packaging"
  COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" "${PROJECT_SOURCE_DIR}/packaging/debian/changelog"
          "${kv_changelog}"
  DEPENDS "${PROJECT_SOURCE_DIR}/packaging/debian/changelog"
  VERBATIM)
add_custom_target(kv_changelog ALL DEPENDS "${kv_changelog}")
install(FILES "${kv_changelog}" DESTINATION "${kv_doc_dir}" RENAME changelog.gz)
install(FILES packaging/debian/copyright DESTINATION "${kv_doc_dir}")

# cpack -G DEB: korvandel_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME korvandel)
set(CPACK_PACKAGE_VENDOR Varnholt)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Varnholt Korvandel packaging <korvandel@varnholt.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "secure file shredder with a window and a command line")
# The long description in lines that fit the package tools' 80 columns; an
# empty line separates paragraphs.
set(CPACK_PACKAGE_DESCRIPTION
    "Korvandel deletes files so that their contents cannot be read back.
Files and folders are gathered into a list: with the open dialog, by drag
and drop, with the file manager's \"Wipe with Korvandel\" or from the
command line. Each file is then overwritten in place with zeros one to three
times, cut to zero length and deleted. kvwipe does the same from a terminal.
The Trash can be wiped as a whole, from the window, the file manager's
\"Wipe Trash\" or kvwipe --trash.

Overwriting in place cannot reach copies that copy-on-write file systems,
journals or flash storage keep elsewhere; such files are marked as risky.")
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.varnholt.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries' packages come from SHLIBDEPS; korvandel-thunar-actions is a
# Python script.
set(CPACK_DEBIAN_PACKAGE_DEPENDS python3)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# GNOME Files shows the Trash's "Wipe Trash" entry through nautilus-python.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS python3-nautilus)
set(CPACK_GENERATOR DEB)
include(CPack)
