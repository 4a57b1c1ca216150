# SPDX-FileCopyrightText: the Konsultasi THT authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows packages: `cpack -G "NSIS64;ZIP"` in a build tree for Windows
# (scripts/windows does it all) makes an installer and the portable folder
# as a .zip from the same install rules, the folder that
# windows/CMakeLists.txt and deploy.cmake lay out. The installer's script is
# NSIS.template.in beside this file.
set(CPACK_GENERATOR "NSIS64;ZIP")
set(CPACK_PACKAGE_NAME konsultasi-tht)
set(CPACK_PACKAGE_VENDOR "${KTHT_PUBLISHER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_FILE_NAME "konsultasi-tht-${PROJECT_VERSION}-windows-x64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${KTHT_PRODUCT_NAME}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${KTHT_PRODUCT_NAME}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)

set(CPACK_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")
set(CPACK_NSIS_DISPLAY_NAME "${KTHT_PRODUCT_NAME}")
set(CPACK_NSIS_PACKAGE_NAME "${KTHT_PRODUCT_NAME}")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/assets/salib.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/assets/salib.ico")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The installer's own version resource wants four numbers.
set(CPACK_NSIS_KTHT_FILE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
set(CPACK_NSIS_KTHT_PROGRAM "konsultasi-tht.exe")

include(CPack)
