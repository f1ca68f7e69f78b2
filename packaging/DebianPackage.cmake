# `cpack -G DEB` makes quantolux_<version>_<arch>.deb: scripts/build-deb in a Release tree of
# its own, the package test in the tree it tests.

set(CPACK_PACKAGE_NAME quantolux)
set(CPACK_PACKAGE_VENDOR "Quantolux")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quantolux-Entwickler <entwickler@quantolux.de>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The faces the window and its pictures are set in, the native Wayland platform, and
# TextToSpeech's plugin for the speech server ("Vorlesen"). Qt's libraries (Multimedia's
# with its PulseAudio client among them) come from the shared libraries' own dependencies.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2, fonts-crosextra-carlito, fonts-dejavu-core, qt6-wayland, qt6-speech-speechd-plugin")
# Qt's own texts (dialogs, context menus) in German, and the speech server "Vorlesen" speaks
# through (a desktop with a screen reader has it already).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, speech-dispatcher")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulation of the photoelectric effect for school physics")
# CPack indents the lines and marks the empty one as Debian's control format wants;
# lines stay under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Quantolux shows the photoelectric effect measured with the counter-field
method. A mercury lamp lights a photocell through one of five colour filters;
electrons leave the cathode and run against an adjustable counter voltage,
and the microammeter falls to zero at the stopping voltage.

Measuring the stopping voltage for each filter and four cathode materials
gives Planck's constant and the work function. The texts are in German.")

include(CPack)
