# On Windows the program goes with the DLLs of the libraries it links, found where the compiler
# keeps them (as in MSYS2), and with the Qt runtime and plugins, which Qt's deployment has
# windeployqt put beside it. CPack packs the folder as a ZIP archive.
get_filename_component(compiler_folder ${CMAKE_CXX_COMPILER} DIRECTORY)
install(TARGETS loan-calculator
  RUNTIME_DEPENDENCIES
    PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
    POST_EXCLUDE_REGEXES ".*[Ss]ystem32/.*\\.dll$"
    DIRECTORIES ${compiler_folder}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
)
find_package(Qt6 REQUIRED COMPONENTS Core)
qt_generate_deploy_app_script(TARGET loan-calculator OUTPUT_SCRIPT deploy_script)
install(SCRIPT ${deploy_script})
set(CPACK_GENERATOR ZIP)
