# Installing Sentoly the Linux way (cmake --install, a Debian package through
# CPack), and the distribution folder the Install program runs from.
#
# Layout under the prefix:
#   bin/Sentoly                 -> ../lib/sentoly/Sentoly
#   bin/sentoly-cli
#   lib/sentoly/Sentoly         the program (button images compiled in), with
#   lib/sentoly/Sentoly.hlp     its help file beside it (a link into
#                               share/sentoly, where the program finds it from
#                               its own directory)
#   share/sentoly/Sentoly.hlp
#   share/sentoly/Exemples/*.sen
#   share/applications/sentoly.desktop
#   share/mime/packages/sentoly.xml          (*.sen: application/x-sentoly)
#   share/icons/hicolor/NxN/apps/sentoly.png and mimetypes/application-x-sentoly.png
#   share/doc/sentoly/copyright, changelog.gz
#   share/man/man1/Sentoly.1.gz, sentoly-cli.1.gz
# The Install program belongs to the distribution folder only.

set(SENTOLY_VERSION_PAQUET ${PROJECT_VERSION})
set(SENTOLY_PRIVE lib/sentoly)
set(SENTOLY_DONNEES share/sentoly)
set(sentoly_res ${PROJECT_SOURCE_DIR}/resources)

install(TARGETS Sentoly RUNTIME DESTINATION ${SENTOLY_PRIVE})
install(TARGETS sentoly-cli RUNTIME DESTINATION bin)
install(FILES ${sentoly_res}/help/Sentoly.hlp DESTINATION ${SENTOLY_DONNEES})
install(DIRECTORY ${sentoly_res}/examples/ DESTINATION ${SENTOLY_DONNEES}/Exemples FILES_MATCHING PATTERN "*.sen")
install(FILES ${sentoly_res}/linux/sentoly.desktop DESTINATION share/applications)
install(FILES ${sentoly_res}/linux/sentoly.xml DESTINATION share/mime/packages)
foreach(taille 16 32 48 64 128 256)
  install(FILES ${sentoly_res}/linux/icons/sentoly-${taille}.png
          DESTINATION share/icons/hicolor/${taille}x${taille}/apps RENAME sentoly.png)
  install(FILES ${sentoly_res}/linux/icons/sentoly-${taille}.png
          DESTINATION share/icons/hicolor/${taille}x${taille}/mimetypes RENAME application-x-sentoly.png)
endforeach()
# Debian's documentation files and the manual pages, compressed as Debian
# wants them (gzip -9, no name or time stamp inside).
set(sentoly_debian ${sentoly_res}/debian)
set(sentoly_gz)
foreach(fichier changelog Sentoly.1 sentoly-cli.1)
  set(gz ${PROJECT_BINARY_DIR}/debian/${fichier}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/debian
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${sentoly_debian}/${fichier} ${gz}
    DEPENDS ${sentoly_debian}/${fichier}
    VERBATIM)
  list(APPEND sentoly_gz ${gz})
endforeach()
add_custom_target(sentoly_documentation ALL DEPENDS ${sentoly_gz})
install(FILES ${sentoly_debian}/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz DESTINATION share/doc/sentoly)
install(FILES ${PROJECT_BINARY_DIR}/debian/Sentoly.1.gz ${PROJECT_BINARY_DIR}/debian/sentoly-cli.1.gz
        DESTINATION share/man/man1)
# Relative links, valid wherever the tree is unpacked.
install(CODE [[
  set(racine "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${racine}/bin")
  foreach(lien "bin/Sentoly=../lib/sentoly/Sentoly"
               "lib/sentoly/Sentoly.hlp=../../share/sentoly/Sentoly.hlp")
    string(REPLACE "=" ";" paire "${lien}")
    list(GET paire 0 nom)
    list(GET paire 1 cible)
    file(REMOVE "${racine}/${nom}")
    file(CREATE_LINK "${cible}" "${racine}/${nom}" SYMBOLIC)
    message(STATUS "Installing: ${racine}/${nom} -> ${cible}")
  endforeach()
]])

# The distribution folder: Sentoly, Install, the help file and the example
# raids side by side, laid out afresh by `cmake --build build --target distribution`.
set(SENTOLY_DISTRIBUTION ${PROJECT_BINARY_DIR}/distribution)
file(GLOB sentoly_exemples CONFIGURE_DEPENDS ${sentoly_res}/examples/*.sen)
add_custom_target(distribution
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${SENTOLY_DISTRIBUTION}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SENTOLY_DISTRIBUTION}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Sentoly> $<TARGET_FILE:Install>
          ${sentoly_res}/help/Sentoly.hlp ${sentoly_exemples} ${SENTOLY_DISTRIBUTION}
  COMMAND ${CMAKE_COMMAND} -E echo "Distribution folder: ${SENTOLY_DISTRIBUTION} (run ./Install from there)"
  DEPENDS Sentoly Install
  VERBATIM)

# cpack -G DEB (from the build directory): sentoly_1.8_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sentoly)
set(CPACK_PACKAGE_VERSION ${SENTOLY_VERSION_PAQUET})
set(CPACK_PACKAGE_VENDOR Telqan)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Préparation de raids de plusieurs jours (ski, marche, vélo)")
# Lines of at most 80 characters, as Debian wants them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Sentoly plans a raid, a trek of several days kept as an ordered list of\n"
    "places, with derived heights, distances, times, speeds and slopes, an\n"
    "editable data grid, graphic views and schedule tools. French user\n"
    "interface, English on request. Also holds sentoly-cli, command-line access\n"
    "to the same raid files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Telqan <sentoly@telqan.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, fonts-liberation2, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
# The Qt platform plugins and Qt's French catalogue are loaded, not linked:
# always named. The linked
# libraries (Qt, C and C++ run-time) come from dpkg-shlibdeps where it
# exists, else the Qt ones are named here.
find_program(SENTOLY_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(SENTOLY_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins (>= 6.4), qt6-translations-l10n")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6svg6 (>= 6.4), qt6-qpa-plugins (>= 6.4), qt6-translations-l10n")
endif()
include(CPack)
