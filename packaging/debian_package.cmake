# The Debian package: what the program links decides its dependencies (dpkg-shlibdeps); the
# desktop's opener, a Chinese font and a spreadsheet application come on top.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/description.txt)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "KestmoorVarnelo <software@varnelo.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xdg-mime finds the program that opens the schedule, xdg-open starts it and the web browser.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, fonts-wqy-microhei | fonts-noto-cjk")
# Qt's own texts (the notices' buttons, the fields' menus) in the desktop's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-calc, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
