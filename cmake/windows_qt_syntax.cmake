# The Qt layers cannot be built for Windows here (there is no Qt for Windows to link against), so
# each of their sources meant for Windows is at least compiled by the Windows compiler against
# Qt's headers, without output: an error in a Windows branch then fails the build.
#
# The host's Qt headers serve: they pick their Windows branches from the compiler's own _WIN32.
find_path(LOAN_QT_HEADERS QtCore/qglobal.h
  PATHS /usr/include/x86_64-linux-gnu/qt6 /usr/include/qt6
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
  DOC "The folder of Qt 6's headers, whose Windows branches the Windows sources are checked against"
)
if(NOT LOAN_QT_HEADERS)
  message(FATAL_ERROR "Qt 6's headers are needed to check the Windows sources of the Qt layers")
endif()

# Every source of these folders that is not for Linux alone, found anew at each build so that a
# file added later is checked too.
file(GLOB windows_qt_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/app/*.cpp
  ${PROJECT_SOURCE_DIR}/desktop/*.cpp
  ${PROJECT_SOURCE_DIR}/window/*.cpp
)
list(FILTER windows_qt_sources EXCLUDE REGEX "_linux\\.cpp$")

# As a build for Windows sees them: Qt's modules of these layers, and the definitions Qt gives
# MinGW programs.
set(windows_qt_flags -std=c++20 -I${PROJECT_SOURCE_DIR} -isystem ${LOAN_QT_HEADERS})
foreach(module Core Gui Widgets)
  list(APPEND windows_qt_flags -isystem ${LOAN_QT_HEADERS}/Qt${module})
endforeach()
list(APPEND windows_qt_flags -DUNICODE -D_UNICODE -DWIN32 -DMINGW_HAS_SECURE_API=1)

set(stamps)
foreach(source IN LISTS windows_qt_sources)
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
  set(stamp ${CMAKE_BINARY_DIR}/windows_qt_syntax/${name}.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_CXX_COMPILER} -fsyntax-only ${windows_qt_flags}
            "$<TARGET_PROPERTY:project_warnings,INTERFACE_COMPILE_OPTIONS>"
            -MD -MF ${stamp}.d -MT ${stamp} ${source}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${source}
    DEPFILE ${stamp}.d
    COMMENT "Checking ${name} for Windows against Qt's headers"
    COMMAND_EXPAND_LISTS
    VERBATIM
  )
  list(APPEND stamps ${stamp})
endforeach()
add_custom_target(windows_qt_syntax ALL DEPENDS ${stamps})
