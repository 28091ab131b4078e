# What `cmake --install` puts in place, and the Debian package made of it.
include(GNUInstallDirs)

install(TARGETS velna RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window module is the program's own, in a folder of its own: the
# program finds it from where it is installed, so it needs no run path and
# no other program sees it. A shared library is not run, so it is not
# executable.
install(TARGETS velna_sdl LIBRARY DESTINATION ${VELNA_MODULE_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

install(FILES desktop/velna.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/velna-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME velna.xml)
install(FILES ${VELNA_ICON_DIR}/velna.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
  install(FILES ${VELNA_ICON_DIR}/velna-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME velna.png)
endforeach()

# Debian wants manual pages and changelogs compressed, reproducibly (-n keeps
# the time stamp out of the archive).
find_program(VELNA_GZIP gzip REQUIRED)
set(VELNA_MAN_GZ ${CMAKE_BINARY_DIR}/velna.1.gz)
set(VELNA_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${VELNA_MAN_GZ} ${VELNA_CHANGELOG_GZ}
  COMMAND ${VELNA_GZIP} -9nc ${CMAKE_SOURCE_DIR}/desktop/velna.1 > ${VELNA_MAN_GZ}
  COMMAND ${VELNA_GZIP} -9nc ${CMAKE_SOURCE_DIR}/desktop/changelog > ${VELNA_CHANGELOG_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/desktop/velna.1 ${CMAKE_SOURCE_DIR}/desktop/changelog
  COMMENT "Compressing the manual page")
add_custom_target(velna_docs ALL DEPENDS ${VELNA_MAN_GZ} ${VELNA_CHANGELOG_GZ} ${VELNA_ICON_FILES})
install(FILES ${VELNA_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VELNA_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES README.md desktop/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY samples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/samples FILES_MATCHING PATTERN "*.QD3")

set(CPACK_PACKAGE_NAME velna)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Velna developers <velna-developers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "regressions and publication graphs for small data sets")
# Debian shows the description as it stands, so its lines stay under 80
# columns.
set(CPACK_PACKAGE_DESCRIPTION
    "A full-screen Japanese program for small numerical data sets: a data sheet
of one X and up to six Y columns, five regressions for every series with the
best one chosen, statistics and estimates, and publication-style graphs with
normal or logarithmic axes, markers, error bars and fitted curves. Graphs are
exported as PNG, SVG or PDF and printed on the desktop's printers.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program loads cairo itself when it first draws a vector picture or a
# printed page, so the libraries it links do not name it; the version is the
# first with every call the program makes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcairo2 (>= 1.15.10)")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
