# A manual page for each installed program, written from its own --help at build time, so the
# page never says other than the program. The summary is the page's one-line name.
set(R14_MAN_PAGES "")
function(r14_man_page program summary)
    set(page ${CMAKE_BINARY_DIR}/man/${program}.1.gz)
    set(script ${PROJECT_SOURCE_DIR}/packaging/man-page.sh)
    add_custom_command(OUTPUT ${page}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND bash ${script} $<TARGET_FILE:${program}> ${PROJECT_VERSION} ${summary} ${page}
        DEPENDS ${program} ${script}
        COMMENT "Manual page of ${program}"
        VERBATIM)
    set(R14_MAN_PAGES ${R14_MAN_PAGES} ${page} PARENT_SCOPE)
endfunction()

r14_man_page(r14-host "carrega o módulo R14 como o ERP e abre o relatório")
r14_man_page(r14-report "gera o relatório do módulo R14 num arquivo, sem área de trabalho")
r14_man_page(r14-sql "executa um comando Oracle numa sessão preparada como a do módulo")
r14_man_page(r14-demo-db "cria a planta de demonstração e o seu arquivo de conexão")
add_custom_target(man_pages ALL DEPENDS ${R14_MAN_PAGES})
