# SPDX-FileCopyrightText: the Konsultasi THT authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Install step of the Windows program (cmake --install, and CPack for the
# installer and the .zip). Puts beside the program the Qt plugins it loads
# and every library that the program, its print support module and those
# plugins import, followed from import to import; then writes
# THIRD-PARTY-NOTICES.txt from what it copied, each library under the
# component it belongs to. A library imported but found nowhere, or copied
# but belonging to no known component, fails the install.
# The settings come from deploy-settings.cmake (windows/CMakeLists.txt).

# Install scripts start with the oldest policies.
cmake_policy(VERSION 3.25)

set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
# Every file this step copies, as "path in the folder|where it came from".
set(copied)

# Text files as Windows programs read them.
function(ktht_install_text from name)
  file(READ "${from}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${KTHT_WORK_DIR}/${name}" "${text}")
  file(INSTALL "${KTHT_WORK_DIR}/${name}" DESTINATION "${CMAKE_INSTALL_PREFIX}")
endfunction()

# Debian's compiler libraries and Qt keep their symbols and debugging
# sections; a stripped install (cpack, cmake --install --strip) sheds them,
# as it does the program's own.
function(ktht_strip file)
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND "${KTHT_STRIP}" --strip-unneeded "${file}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "Could not strip ${file}")
    endif()
  endif()
endfunction()

# --- The plugins, each in the folder beside the program that Qt looks in.
set(modules)
foreach(own IN LISTS KTHT_OWN_FILES)
  if(NOT own STREQUAL KTHT_PROGRAM)
    list(APPEND modules "${root}/${own}")
  endif()
endforeach()
foreach(entry IN LISTS KTHT_PLUGINS)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 type)
  list(GET entry 1 file)
  get_filename_component(name "${file}" NAME)
  file(INSTALL "${file}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${type}")
  ktht_strip("${root}/${type}/${name}")
  list(APPEND modules "${root}/${type}/${name}")
  list(APPEND copied "${type}/${name}|${file}")
endforeach()

# --- The libraries they import. CMake reads the imports but lower-cases the
# names it reads, as Windows does not tell case apart, so on Linux it would
# find none of Qt's (Qt6Core.dll). It looks in a folder that names every
# library there is by its lower-case name instead, and each one found is
# copied under its own name. Earlier folders win, as on a search path.
set(names "${KTHT_WORK_DIR}/names")
file(REMOVE_RECURSE "${names}")
file(MAKE_DIRECTORY "${names}")
foreach(dir IN LISTS KTHT_LIBRARY_DIRS)
  file(GLOB libraries LIST_DIRECTORIES false "${dir}/*.dll")
  foreach(library IN LISTS libraries)
    get_filename_component(name "${library}" NAME)
    string(TOLOWER "${name}" lower)
    if(NOT EXISTS "${names}/${lower}")
      file(CREATE_LINK "${library}" "${names}/${lower}" SYMBOLIC)
    endif()
  endforeach()
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${KTHT_OBJDUMP}")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${root}/${KTHT_PROGRAM}"
  LIBRARIES ${modules}
  DIRECTORIES "${names}"
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved
  CONFLICTING_DEPENDENCIES_PREFIX conflicting)
# A library found both in the folder, from an earlier install, and where it
# comes from is the one from where it comes from.
file(REAL_PATH "${root}" real_root)
foreach(name IN LISTS conflicting_FILENAMES)
  set(places)
  foreach(place IN LISTS conflicting_${name})
    file(REAL_PATH "${place}" place)
    string(FIND "${place}" "${real_root}/" in_root)
    if(NOT in_root EQUAL 0)
      list(APPEND places "${place}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES places)
  list(LENGTH places count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${name} is found in more than one place: ${conflicting_${name}}")
  endif()
  list(APPEND resolved "${places}")
endforeach()
# Windows' own libraries are not shipped: those the compiler links through
# import libraries of the same name, and the API sets (api-ms-win-...) the
# system resolves itself. Anything else not found would be missing on the
# user's machine.
set(missing)
foreach(name IN LISTS unresolved)
  string(REGEX REPLACE "\\.[^.]+$" "" base "${name}")
  if(NOT name MATCHES "^(api|ext)-ms-win-" AND NOT EXISTS "${KTHT_SYSTEM_IMPORTS_DIR}/lib${base}.a")
    list(APPEND missing "${name}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "The program imports ${missing}, which is not a library of Windows and is in none of: ${KTHT_LIBRARY_DIRS}")
endif()
foreach(library IN LISTS resolved)
  file(REAL_PATH "${library}" origin)
  string(FIND "${origin}" "${real_root}/" in_root)
  if(in_root EQUAL 0)
    continue()  # already in the folder: the program's own
  endif()
  get_filename_component(name "${origin}" NAME)
  file(INSTALL "${origin}" DESTINATION "${CMAKE_INSTALL_PREFIX}")
  ktht_strip("${root}/${name}")
  list(APPEND copied "${name}|${origin}")
endforeach()

# --- The notices. Every library that may be shipped belongs to a component:
# its files (by name in the folder) and the folder they come from, its license,
# and the Debian package whose copyright file gives the full terms.
set(components qt gcc winpthreads)

set(qt_title "Qt ${KTHT_QT_VERSION}")
set(qt_files "^(Qt6[A-Za-z]+|platforms/q[a-z]+|styles/q[a-z]+)\\.dll$")
file(REAL_PATH "${KTHT_QT_PREFIX}" qt_from)
string(APPEND qt_from "/")
set(qt_license "GNU Lesser General Public License, version 3 (LGPL-3.0-only).
           Some parts of Qt are under other free licenses, each named in
           Debian's copyright file for qt6-base below.")
set(qt_source "Debian's source package qt6-base, version ${KTHT_QT_SOURCE_VERSION}
           (apt-get source qt6-base=${KTHT_QT_SOURCE_VERSION}), unchanged,
           built for Windows with MinGW-w64 by scripts/qt-windows of
           Konsultasi THT. You may replace these libraries with your own
           build of that source.")
# Not installed from a Debian package: documented by the host's Qt library
# package, built from the same source.
set(qt_package libqt6core6)

set(gcc_title "GCC runtime libraries")
set(gcc_files "^(libstdc\\+\\+-6|libgcc_s_seh-1)\\.dll$")
set(gcc_from "/usr/lib/gcc/")
set(gcc_license "GNU General Public License, version 3 or later, with the GCC
           Runtime Library Exception, version 3.1 (GPL-3.0-or-later WITH
           GCC-exception-3.1), which lets them be shipped with a program
           under any license. Both texts are in Debian's copyright file
           for GCC below.")

set(winpthreads_title "MinGW-w64 winpthreads")
set(winpthreads_files "^libwinpthread-1\\.dll$")
set(winpthreads_from "/usr/x86_64-w64-mingw32/")
set(winpthreads_license "MIT (Expat) license; parts under the BSD 3-clause license.")

set(present)
file(GLOB_RECURSE present LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*.dll" "${root}/*.exe")
list(SORT present)
foreach(component IN LISTS components)
  set(${component}_shipped)
endforeach()
foreach(file IN LISTS present)
  if(file IN_LIST KTHT_OWN_FILES)
    continue()
  endif()
  set(origin)
  foreach(entry IN LISTS copied)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 name)
    if(name STREQUAL file)
      list(GET entry 1 origin)
    endif()
  endforeach()
  if(NOT origin)
    message(FATAL_ERROR "${file} is in the program's folder, but the deploy step did not put it there; "
                        "its notice cannot be written")
  endif()
  set(owner)
  foreach(component IN LISTS components)
    string(FIND "${origin}" "${${component}_from}" at)
    if(file MATCHES "${${component}_files}" AND at EQUAL 0)
      set(owner ${component})
    endif()
  endforeach()
  if(NOT owner)
    message(FATAL_ERROR "${file} (from ${origin}) belongs to no component the notices know: "
                        "add it, with its license, to windows/deploy.cmake")
  endif()
  list(APPEND ${owner}_shipped "${file}")
  if(NOT ${owner}_package)
    execute_process(COMMAND dpkg-query -S "${origin}" OUTPUT_VARIABLE owned RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "No Debian package holds ${origin}, so no copyright file documents it")
    endif()
    string(REGEX REPLACE ":.*" "" ${owner}_package "${owned}")
  endif()
endforeach()

function(ktht_package_field package field out)
  execute_process(COMMAND dpkg-query -W -f=${field} ${package}
                  OUTPUT_VARIABLE value RESULT_VARIABLE failed)
  if(failed OR value STREQUAL "")
    message(FATAL_ERROR "dpkg does not know the package ${package}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(summary)
set(appendix)
set(licenses)
foreach(component IN LISTS components)
  if(NOT ${component}_shipped)
    continue()
  endif()
  set(package ${${component}_package})
  ktht_package_field(${package} "\${source:Package}" source)
  ktht_package_field(${package} "\${source:Version}" source_version)
  ktht_package_field(${package} "\${Version}" version)
  if(component STREQUAL "qt" AND NOT "${source} ${source_version}" STREQUAL "qt6-base ${KTHT_QT_SOURCE_VERSION}")
    message(FATAL_ERROR "Qt's notice takes its copyright file from ${package}, which is built from "
                        "${source} ${source_version}, not from the qt6-base ${KTHT_QT_SOURCE_VERSION} of Qt for Windows")
  endif()
  if(NOT ${component}_source)
    set(${component}_source "Debian's source package ${source}, version ${source_version}
           (apt-get source ${source}=${source_version}), as built in
           Debian's binary package ${package} ${version}.")
  endif()
  string(REPLACE ";" ", " files "${${component}_shipped}")
  string(REPLACE "/" "\\" files "${files}")
  string(APPEND summary "${${component}_title}
  Files:   ${files}
  License: ${${component}_license}
  Source:  ${${component}_source}

")
  set(copyright "/usr/share/doc/${package}/copyright")
  file(READ "${copyright}" text)
  string(APPEND appendix "
======================================================================
Debian's copyright file for ${source} ${source_version}
(${copyright}), for ${${component}_title}
======================================================================

${text}")
  # The full texts it points to.
  string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]" named "${text}")
  list(APPEND licenses ${named})
endforeach()
list(REMOVE_DUPLICATES licenses)
list(SORT licenses)
set(seen)
foreach(license IN LISTS licenses)
  file(REAL_PATH "${license}" real)
  if(real IN_LIST seen OR NOT EXISTS "${real}")
    continue()
  endif()
  list(APPEND seen "${real}")
  file(READ "${real}" text)
  string(APPEND appendix "
======================================================================
${license}
======================================================================

${text}")
endforeach()

string(REPLACE ";" " and " own "${KTHT_OWN_FILES}")
file(WRITE "${KTHT_WORK_DIR}/notices.txt" "${KTHT_PRODUCT} for Windows: third-party notices

Konsultasi THT is free software under the GNU General Public License,
version 3 or any later version: see LICENSE in this folder. Its own files
are ${own}. The other libraries in this folder are the work of others,
shipped under their licenses:

${summary}Below are Debian's copyright files for the source packages these
libraries were built from, which give every copyright holder and the full
terms, and then the full text of each license those files name.
${appendix}")
ktht_install_text("${KTHT_WORK_DIR}/notices.txt" THIRD-PARTY-NOTICES.txt)
ktht_install_text("${KTHT_LICENSE}" LICENSE)
