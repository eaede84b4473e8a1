# The Debian package, written by scripts/package.sh: r14-modulo_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME r14-modulo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "R14 team <r14@planta.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "R14 - Mapeamento Expedição Quartos, report module of the plant's ERP")
set(CPACK_PACKAGE_DESCRIPTION [[
The mapping of shipped carcass quarters per date, order, invoice, product,
lot and side: the module library that the ERP loads, r14-host that loads it
as the ERP does, r14-report that writes the report without a desktop, r14-sql,
the support console, and r14-demo-db, which builds a demo plant.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The programs look for the module under the prefix they were built with.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
# scripts/package.sh builds what the package holds; packing it never builds the tests too.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
# The libraries the programs and the module link (Qt, SQLite, unixODBC, the C++ runtime) as
# dpkg-shlibdeps finds them, and what they load by name: the report's font, the CUPS client
# that printing goes through, and Qt's own Portuguese dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libcups2, qt6-translations-l10n")
include(CPack)
