# Installation in the usual places and the Debian package (cpack -G DEB).
include(GNUInstallDirs)

install(TARGETS drivecalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(TARGET acdrive)
  install(TARGETS acdrive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/acdrive.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/acdrive.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The help is built into the program; a copy to read in a browser goes with the documents.
  install(FILES ${PROJECT_SOURCE_DIR}/acdrive/ui/help/acdrive-help.html DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
if(TARGET dcdrive)
  install(TARGETS dcdrive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/dcdrive.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/dcdrive.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The help is built into the program; a copy to read in a browser goes with the documents.
  install(FILES ${PROJECT_SOURCE_DIR}/dcdrive/ui/help/dcdrive-help.html DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
# The file types ".tah", ".mot" and ".dpt", which both desktop entries declare. Debian's
# shared-mime-info and desktop-file-utils watch these folders with dpkg triggers and refresh
# their caches on every install and removal, so the package needs no maintainer scripts.
if(TARGET acdrive OR TARGET dcdrive)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/drivecalc-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME drivecalc.xml)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
        FILES_MATCHING PATTERN "*.tah" PATTERN "*.mot" PATTERN "*.dpt" PATTERN "*.answers")
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The copyright in Debian's machine-readable format and the changelog, compressed as Debian keeps
# it, where every package has them. The changelog's newest entry names the version being built.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^drivecalc \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not begin with an entry for ${PROJECT_VERSION}: ${changelog_head}")
endif()
set(changelog_copy ${PROJECT_BINARY_DIR}/packaging/changelog)
add_custom_command(OUTPUT ${changelog_copy}.gz
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog ${changelog_copy}
                   COMMAND gzip -9nf ${changelog_copy}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(drive_changelog ALL DEPENDS ${changelog_copy}.gz)
install(FILES ${changelog_copy}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME drivecalc)
set(CPACK_PACKAGE_VENDOR "drivecalc developers")
set(CPACK_PACKAGE_CONTACT "drivecalc developers <drivecalc@drivecalc.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Energy indicators of induction-motor and DC-motor drives")
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "acdrive and dcdrive calculate, stretch by stretch of a duty cycle, the motor
losses, mains energy and power, reactive power, efficiency and power factor of
electric drives; drivecalc repeats a calculation with recorded answers.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, qt6-qpa-plugins")
# What makes the file manager know the file types and offer the programs for them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
