# SPDX-FileCopyrightText: the Konsultasi THT authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-building for 64-bit Windows on Debian with MinGW-w64 (package
# mingw-w64). The posix thread model: Qt needs the C++ threads it gives.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ktht_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ktht_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ktht_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${ktht_mingw}-windres)
set(CMAKE_OBJDUMP ${ktht_mingw}-objdump CACHE FILEPATH "objdump that reads PE files")

# Libraries and headers from the MinGW root and from the Qt given on the
# command line (CMAKE_PREFIX_PATH); programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ktht_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
