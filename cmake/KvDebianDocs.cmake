# What Debian asks of every binary package besides its files: a copyright file and a changelog
# in /usr/share/doc/<package>/, and a manual page for each program in /usr/bin. The pages are
# written by help2man from the programs' own --help and --version, so they never drift from the
# options. Compressed with gzip -9n: the best compression and no time stamp, so that the same
# sources give the same package. Included by KvPackaging.cmake for plain builds only.
include(GNUInstallDirs)
find_program(KV_HELP2MAN help2man REQUIRED)
find_program(KV_GZIP gzip REQUIRED)

set(kv_deb_docs ${PROJECT_BINARY_DIR}/packaging/doc)
file(MAKE_DIRECTORY ${kv_deb_docs}/man)
# The changelog's date is the build's; a fixed SOURCE_DATE_EPOCH makes it reproducible.
string(TIMESTAMP KV_DEB_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

# kv_deb_doc_files(COMPONENT PACKAGE): the copyright file and the changelog of one package.
function(kv_deb_doc_files component package)
    set(KV_DEB_PACKAGE ${package})
    set(dir ${kv_deb_docs}/${package})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${dir}/changelog @ONLY)
    add_custom_command(OUTPUT ${dir}/changelog.gz
        COMMAND ${KV_GZIP} -9nf -k ${dir}/changelog
        DEPENDS ${dir}/changelog
        COMMENT "Compressing the changelog of ${package}")
    add_custom_target(kv_deb_changelog_${component} ALL DEPENDS ${dir}/changelog.gz)
    install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endfunction()

# kv_man_page(TARGET SUMMARY [ENV...]): section 1 page of a program, made after it is built.
function(kv_man_page target summary)
    set(page ${kv_deb_docs}/man/${target}.1)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E env ${ARGN} ${KV_HELP2MAN} --no-info --no-discard-stderr
                --name=${summary} --output=${page} $<TARGET_FILE:${target}>
        COMMAND ${KV_GZIP} -9nf ${page}
        DEPENDS ${target}
        COMMENT "Writing the manual page of ${target}")
    add_custom_target(kv_man_${target} ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT app)
endfunction()

kv_deb_doc_files(app ${CPACK_DEBIAN_APP_PACKAGE_NAME})
kv_deb_doc_files(dev ${CPACK_DEBIAN_DEV_PACKAGE_NAME})
if(TARGET kelvarn_python)
    kv_deb_doc_files(python ${CPACK_DEBIAN_PYTHON_PACKAGE_NAME})
endif()
kv_man_page(kvdate "money-market and bond dates from the command line")
if(TARGET kvdatecalc)
    # The window's program answers --help without a display.
    kv_man_page(kvdatecalc "desktop date calculator for money-market and bond dates"
        QT_QPA_PLATFORM=offscreen)
endif()
