# SPDX-FileCopyrightText: the Konsultasi THT authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Building for Windows: where the libraries the program loads come from, and,
# when the build is made on Linux, how it runs what it builds for Windows
# (the picture tool, the tests) under Wine.

# The names Windows shows: in the file's properties, the Start menu and
# Apps & Features.
set(KTHT_PRODUCT_NAME "Konsultasi THT")
set(KTHT_PUBLISHER "Pengembang Konsultasi THT")

# Qt's own folder, and the folders of the compiler's runtime libraries.
get_target_property(ktht_qt_core Qt6::Core LOCATION)
get_filename_component(KTHT_QT_BIN "${ktht_qt_core}" DIRECTORY)
get_filename_component(KTHT_QT_PREFIX "${KTHT_QT_BIN}" DIRECTORY)
set(KTHT_LIBRARY_DIRS "${KTHT_QT_BIN}")
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler does not know where its ${library} is")
  endif()
  get_filename_component(dir "${path}" DIRECTORY)
  file(REAL_PATH "${dir}" dir)
  list(APPEND KTHT_LIBRARY_DIRS "${dir}")
endforeach()
list(REMOVE_DUPLICATES KTHT_LIBRARY_DIRS)

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(KTHT_WINE wine REQUIRED)
  set(ktht_cache "$ENV{XDG_CACHE_HOME}")
  if(NOT ktht_cache)
    set(ktht_cache "$ENV{HOME}/.cache")
  endif()
  set(KTHT_WINEPREFIX "${ktht_cache}/konsultasi-tht/wine" CACHE PATH
      "The Wine prefix the build's programs and tests run in (made on first use)")
  # Wine sees the machine's root as drive Z:.
  set(ktht_wine_path)
  foreach(dir IN LISTS KTHT_LIBRARY_DIRS)
    list(APPEND ktht_wine_path "Z:${dir}")
  endforeach()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
endif()
