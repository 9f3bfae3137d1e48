# The notices of what the Windows folder holds besides our own code, installed with it in
# licenses/: the copyright file of each Debian package the bundled parts were built from or taken
# from, the full texts of the licences those files name by their place on a Debian system, and
# where Qt's source is. They are the build machine's own files, copied as the folder is packed, so
# that they are the notices of the very parts packed.

# Each part: the name of its notice, the Debian package whose copyright file it is, and what of the
# folder it covers.
set(parts
    "qt6-base|qt6-base-dev|Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, plugins/platforms/qwindows.dll and plugins/styles/qwindowsvistastyle.dll: Qt 6, under the LGPL-3.0 (common-licenses/LGPL-3.txt, which adds to common-licenses/GPL-3.txt), with the third-party code Qt bundles under the licences the notice names"
    "qt6-translations-l10n|qt6-translations-l10n|translations/qtbase_zh_CN.qm: Qt's Chinese translation, under the GPL-3.0 with the Qt exception"
    "libxlsxwriter|libxlsxwriter-dev|linked into loan-calculator.exe: libxlsxwriter, under the BSD-2-Clause licence, with the parts it bundles (minizip, md5, dtoa) under theirs"
    "zlib|libz-mingw-w64-dev|linked into loan-calculator.exe: zlib, under the zlib licence"
    "gcc-mingw-w64|gcc-mingw-w64-x86-64-posix-runtime|libstdc++-6.dll and libgcc_s_seh-1.dll, and linked into loan-calculator.exe: the GCC runtime, under the GPL-3.0 with the GCC Runtime Library Exception"
    "mingw-w64|mingw-w64-x86-64-dev|libwinpthread-1.dll, and linked into every program: the MinGW-w64 runtime and winpthreads, under the ZPL-2.1, the MIT (Expat) licence and the other terms the notice names"
    "nsis|nsis|Uninstall.exe, and the installer: NSIS, under the zlib licence, its compression under the licences the notice names")

set(index "")
set(common_licences "")
foreach(part IN LISTS parts)
  string(REPLACE "|" ";" part "${part}")
  list(GET part 0 name)
  list(GET part 1 package)
  list(GET part 2 covers)
  set(copyright /usr/share/doc/${package}/copyright)
  if(NOT EXISTS ${copyright})
    message(FATAL_ERROR "${copyright} is missing: the notice of ${name} comes from the Debian "
                        "package ${package}")
  endif()
  get_filename_component(copyright ${copyright} REALPATH)
  install(FILES ${copyright} DESTINATION licenses RENAME ${name}.txt)
  execute_process(COMMAND dpkg-query -W "-f=\${Package} \${Version}" ${package}
                  OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(APPEND index "${name}.txt\n  ${covers}.\n  From Debian's ${source}.\n\n")
  # Debian's copyright files give the long licences only as the place of their text.
  file(STRINGS ${copyright} places REGEX "/usr/share/common-licenses/")
  string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+-]" places
         "${places}")
  list(APPEND common_licences ${places})
endforeach()

list(REMOVE_DUPLICATES common_licences)
set(common_texts "")
foreach(place IN LISTS common_licences)
  if(NOT EXISTS ${place})
    message(FATAL_ERROR "${place}, which a notice names, is missing (Debian: base-files)")
  endif()
  # GPL, LGPL and GFDL lead to their latest versions, which go once.
  get_filename_component(text ${place} REALPATH)
  list(APPEND common_texts ${text})
endforeach()
list(REMOVE_DUPLICATES common_texts)
list(SORT common_texts)
foreach(text IN LISTS common_texts)
  get_filename_component(name ${text} NAME)
  install(FILES ${text} DESTINATION licenses/common-licenses RENAME ${name}.txt)
endforeach()

# Qt's DLLs and plugins are built from Debian's source of the version whose tools build against
# them, with the two changes that scripts/windows-sysroot makes and describes.
execute_process(COMMAND dpkg-query -W "-f=\${source:Package}" qt6-base-dev
                OUTPUT_VARIABLE qt_source_package OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND dpkg-query -W "-f=\${source:Version}" qt6-base-dev
                OUTPUT_VARIABLE qt_source_version OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX MATCH "^[0-9]+\\.[0-9]+\\.[0-9]+" qt_upstream_version "${qt_source_version}")
if(NOT qt_upstream_version VERSION_EQUAL Qt6_VERSION)
  message(FATAL_ERROR "Qt for Windows is ${Qt6_VERSION}, the machine's Qt source "
                      "${qt_source_version}")
endif()
# Its Chinese translation is taken as Debian built it, from the source package of its own.
execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}"
                        qt6-translations-l10n
                OUTPUT_VARIABLE qt_translations_source OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REPLACE " " ";" qt_translations_source "${qt_translations_source}")
list(GET qt_translations_source 0 qt_translations_source_package)
list(GET qt_translations_source 1 qt_translations_source_version)
configure_file(qt_source.txt.in ${CMAKE_CURRENT_BINARY_DIR}/qt-source.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qt-source.txt DESTINATION licenses)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/windows-sysroot DESTINATION licenses
        RENAME windows-sysroot.sh)
configure_file(licenses_index.txt.in ${CMAKE_CURRENT_BINARY_DIR}/licenses-index.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/licenses-index.txt DESTINATION licenses
        RENAME README.txt)
