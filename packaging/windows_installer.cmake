# On Windows the program goes in a folder of its own with what it needs beside it: the Qt DLLs,
# the platform plugin and the style, Qt's Chinese translation, qt.conf, which tells Qt they are
# in that folder, the MinGW runtime that the Qt DLLs link, and the notices of them all. CPack packs
# the folder as an installer (NSIS) and as a ZIP archive, the portable form.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
if(CMAKE_CROSSCOMPILING)
  # Built on Linux, Qt's DLLs need nothing beyond the MinGW runtime and Windows itself.
  install(TARGETS loan-calculator RUNTIME DESTINATION .)
  install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
          DESTINATION .)
  foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
      message(FATAL_ERROR "The compiler knows no ${runtime}, which the Qt DLLs need")
    endif()
    install(FILES ${path} DESTINATION .)
  endforeach()
else()
  # Built on Windows (MSYS2), the DLLs the program links, and theirs, are found where the
  # compiler keeps them.
  get_filename_component(compiler_folder ${CMAKE_CXX_COMPILER} DIRECTORY)
  install(TARGETS loan-calculator
    RUNTIME_DEPENDENCIES
      PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
      POST_EXCLUDE_REGEXES ".*[Ss]ystem32/.*\\.dll$"
      DIRECTORIES ${compiler_folder}
    RUNTIME DESTINATION .)
endif()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION plugins/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION plugins/styles)
install(FILES qt.conf DESTINATION .)

# The catalogue of qtbase, which the program loads; the same file on every platform.
find_path(LOAN_QT_TRANSLATIONS qtbase_zh_CN.qm
  PATHS /usr/share/qt6/translations ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
  DOC "The folder of Qt's translations")
if(NOT LOAN_QT_TRANSLATIONS)
  message(FATAL_ERROR "Qt's Chinese translations are needed (Debian: qt6-translations-l10n)")
endif()
install(FILES ${LOAN_QT_TRANSLATIONS}/qtbase_zh_CN.qm DESTINATION translations)

# Our licence beside the program, and on the installer's licence page, in UTF-8 with its byte order
# mark: NSIS on Windows reads a text without one in the machine's code page. Its line ends are
# Windows' own, as NSIS wants them.
install(FILES copyright DESTINATION licenses RENAME loan-calculator.txt)
string(ASCII 239 187 191 byte_order_mark)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/copyright licence)
string(REPLACE "\n" "\r\n" licence "${licence}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/licence-page.txt "${byte_order_mark}${licence}")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_BINARY_DIR}/licence-page.txt)
# The notices of the rest, from the build machine's Debian packages.
if(CMAKE_CROSSCOMPILING)
  include(windows_notices.cmake)
endif()

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME loan-calculator-${PROJECT_VERSION}-windows)
set(CPACK_PACKAGE_INSTALL_DIRECTORY 按揭贷款计算)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY LoanCalculator)
set(CPACK_PACKAGE_EXECUTABLES loan-calculator 按揭贷款计算)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME 按揭贷款计算)
set(CPACK_NSIS_DISPLAY_NAME 按揭贷款计算)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_INSTALLED_ICON_NAME loan-calculator.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icon.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/icon.ico)
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
# Our own template, which ends in every earlier state (packaging/nsis/NSIS.template.in).
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/nsis)
# A 64-bit installer of Unicode texts, for the 64-bit program and its Chinese names.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# What the program writes beside itself goes with it, and so does the maker's key once it holds
# nothing of another program. CPack hands these to the installer's script through a file of its
# own, which takes one level of backslashes.
set(maker_key "Software\\\\${CPACK_PACKAGE_VENDOR}")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "Delete '$INSTDIR\\\\使用说明.txt'
  DeleteRegKey SHCTX '${maker_key}\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}'
  DeleteRegKey /ifempty SHCTX '${maker_key}'")
