# The installed layout: the four programs on the path, the module in the package's private
# library folder where r14-host looks for it, the manual pages, the README and the notice.
install(TARGETS r14-host r14-report r14-sql r14-demo-db RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A module is loaded, never run: no execute bit.
install(TARGETS r14module LIBRARY DESTINATION ${R14_MODULE_INSTALL_DIR}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${R14_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/r14-modulo)
