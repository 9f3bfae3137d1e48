# What makes the program a desktop application: its menu entry, its icon in the desktop's icon
# theme, AppStream metadata for software centres, the usage notes as a document and a manual page.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})

install(FILES loan-calculator.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES example.varnelo.LoanCalculator.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon scaled to the sizes that launchers and menus ask the hicolor theme for.
find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(scaled_icon scaled_icon.cpp)
target_link_libraries(scaled_icon PRIVATE Qt6::Gui project_warnings)
set(icon ${PROJECT_SOURCE_DIR}/resources/icon.png)
set(icons)
foreach(size 16 22 24 32 48 64 128 256)
  set(scaled ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/loan-calculator.png)
  add_custom_command(
    OUTPUT ${scaled}
    COMMAND scaled_icon ${icon} ${size} ${scaled}
    DEPENDS scaled_icon ${icon}
    COMMENT "Scaling the icon to ${size} pixels"
    VERBATIM
  )
  install(FILES ${scaled} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  list(APPEND icons ${scaled})
endforeach()

# The notes the program writes beside itself at every start, as they read in UTF-8.
configure_file(${PROJECT_SOURCE_DIR}/resources/about.txt 使用说明.txt COPYONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/使用说明.txt DESTINATION ${doc_dir})

# Debian keeps changelogs and manual pages compressed, without a time stamp in the archive.
find_program(GZIP gzip REQUIRED)
set(compressed)
foreach(file changelog loan-calculator.1)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${file})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${copy}
    COMMAND ${GZIP} -9nf ${copy}
    DEPENDS ${file}
    VERBATIM
  )
  list(APPEND compressed ${copy}.gz)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz copyright DESTINATION ${doc_dir})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/loan-calculator.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

add_custom_target(desktop_files ALL DEPENDS ${icons} ${compressed})

# The changelog and the AppStream releases name the version being packed.
file(STRINGS changelog newest_entry LIMIT_COUNT 1)
file(READ example.varnelo.LoanCalculator.metainfo.xml metainfo)
if(NOT newest_entry MATCHES "^loan-calculator \\(${PROJECT_VERSION}\\) "
   OR NOT metainfo MATCHES "<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "packaging/changelog and the releases of the AppStream metadata need an "
                      "entry for version ${PROJECT_VERSION}")
endif()
