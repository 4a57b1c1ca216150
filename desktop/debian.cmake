# SPDX-FileCopyrightText: the Konsultasi THT authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: `cpack -G DEB` in a build tree (scripts/package does it
# all, and checks the result with lintian). dpkg-shlibdeps works out the Qt
# libraries the binary links; the fonts are named by hand because the program
# only asks fontconfig for them by family (runtime/look.cpp), which no tool
# can see.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME konsultasi-tht)
set(CPACK_PACKAGE_VENDOR "Pengembang Konsultasi THT")
set(CPACK_PACKAGE_CONTACT "Pengembang Konsultasi THT <pengembang@konsultasi-tht.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-urw-base35")
# Without it a Wayland session still works, through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The control file's synopsis is the summary; this is the long text below it.
set(CPACK_PACKAGE_DESCRIPTION "Sistem pakar kecil berbahasa Indonesia. Pengguna mendaftarkan namanya,
menjawab pertanyaan ya atau tidak tentang gejala, lalu melihat penyakit
tenggorokan yang sesuai beserta saran pengobatannya, yang dapat dicetak.")

# Every package carries its license and a changelog in /usr/share/doc: the
# copyright file in Debian's machine-readable format, and a changelog of the
# one release this tree makes, dated by the release, not by the build.
set(ktht_copyright_years 2026)  # the year the work began
string(SUBSTRING ${KTHT_RELEASE_DATE} 0 4 ktht_release_year)
if(NOT ktht_release_year STREQUAL ktht_copyright_years)
  string(APPEND ktht_copyright_years "-${ktht_release_year}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/desktop/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/desktop/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
execute_process(COMMAND date --utc --date=${KTHT_RELEASE_DATE} --rfc-email
  OUTPUT_VARIABLE ktht_release_time OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/desktop/changelog CONTENT
"${CPACK_PACKAGE_NAME} (${PROJECT_VERSION}) unstable; urgency=medium

  * Rilis ${PROJECT_VERSION}.

 -- ${CPACK_PACKAGE_CONTACT}  ${ktht_release_time}
")
# ktht_install_gzipped: desktop/CMakeLists.txt.
ktht_install_gzipped(${PROJECT_BINARY_DIR}/desktop/changelog ${CMAKE_INSTALL_DOCDIR})

include(CPack)
