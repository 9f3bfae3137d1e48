# How the Windows programs of a build on Linux run under Wine: in a Wine prefix of the build's own,
# or in a copy of it that a test has to itself, finding the Qt DLLs and the MinGW runtime through
# WINEPATH, and Qt's plugins and translations through a qt.conf beside each program.
set(LOAN_WINE ${CMAKE_CROSSCOMPILING_EMULATOR})
set(LOAN_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)

# A folder of this machine as Windows programs under Wine name it.
function(windows_path_of unix_path out)
  string(REPLACE "/" "\\" windows "Z:${unix_path}")
  set(${out} "${windows}" PARENT_SCOPE)
endfunction()

set(runtime_folders)
foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(runtime_folder ${runtime_path} DIRECTORY)
  get_filename_component(runtime_folder ${runtime_folder} REALPATH)
  list(APPEND runtime_folders ${runtime_folder})
endforeach()
set(wine_path)
if(LOAN_WINDOWS_SYSROOT)
  list(PREPEND runtime_folders ${LOAN_WINDOWS_SYSROOT}/bin)
endif()
foreach(folder ${runtime_folders})
  windows_path_of(${folder} windows_folder)
  list(APPEND wine_path ${windows_folder})
endforeach()
list(JOIN wine_path "\\;" wine_path)

get_filename_component(wine_folder ${LOAN_WINE} DIRECTORY)
set(LOAN_WINESERVER ${wine_folder}/wineserver)
set(LOAN_WINE_PATH "${wine_path}")

# The environment of the Windows programs a test runs in the Wine prefix `prefix`; a list for
# ENVIRONMENT, built as one text so that the semicolons between the folders of WINEPATH stay in it.
function(wine_environment_in prefix out)
  set(${out}
      "WINEPREFIX=${prefix};WINEDEBUG=-all;WINESERVER=${LOAN_WINESERVER};WINEPATH=${LOAN_WINE_PATH}"
      PARENT_SCOPE)
endfunction()

# That of the build's own prefix, which the tests copy.
wine_environment_in(${LOAN_WINE_PREFIX} LOAN_WINE_ENVIRONMENT)

# The same, a line each, for scripts that run the build's Windows programs by hand.
set(environment_lines)
foreach(variable IN LISTS LOAN_WINE_ENVIRONMENT)
  string(APPEND environment_lines "${variable}\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/wine-environment "${environment_lines}")

# Writes the qt.conf that lets the Qt programs built into `folder` find Qt's plugins and Debian's
# translations of Qt, which are the same files on every platform.
function(windows_qt_conf folder)
  windows_path_of(${LOAN_WINDOWS_SYSROOT}/plugins plugins)
  windows_path_of(/usr/share/qt6/translations translations)
  string(REPLACE "\\" "/" plugins "${plugins}")
  string(REPLACE "\\" "/" translations "${translations}")
  file(WRITE ${folder}/qt.conf "[Paths]\nPlugins = ${plugins}\nTranslations = ${translations}\n")
endfunction()
