# Builds Windows programs on Linux with MinGW-w64; the tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
# The POSIX thread model, for the standard library's mutexes that GoogleTest uses.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Self-contained programs: Wine finds no MinGW runtime DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
# pkg-config looks at Windows libraries only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/x86_64-w64-mingw32/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Qt 6 and libxlsxwriter built for Windows, unpacked from their archive (scripts/windows-sysroot):
# the window, the desktop and the program itself are built only with them. Qt's own tools that
# run during the build (moc, rcc, uic) are the host's, of the same version.
set(LOAN_WINDOWS_SYSROOT "" CACHE PATH "The folder of Qt and libxlsxwriter built for Windows")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LOAN_WINDOWS_SYSROOT)
if(LOAN_WINDOWS_SYSROOT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${LOAN_WINDOWS_SYSROOT})
  set(ENV{PKG_CONFIG_LIBDIR}
      "${LOAN_WINDOWS_SYSROOT}/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig")
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
