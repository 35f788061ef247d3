# Install rules (layout in QuorvexLayout.cmake): the programs and the launcher in bin, the shipped data
# (without the draw histories the shipped draw files are built from) in share/quorvex/data, the menu entry
# and its icon where desktops look for them. The program works in a data folder of the user's, which the
# launcher makes from share/quorvex/data on first start. The draw data's sources and licence notes, the
# README, the command line's manual page and the AppStream metadata go where distributions keep them.
install(TARGETS quorvex-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program makes the empty per-lottery folders itself; their .gitkeep files only hold them in git.
install(DIRECTORY "${QUORVEX_SHIPPED_DATA}/" DESTINATION ${QUORVEX_INSTALL_DATADIR}
        PATTERN "history" EXCLUDE PATTERN ".gitkeep" EXCLUDE PATTERN "bd_filters" EXCLUDE)
install(FILES "${QUORVEX_SHIPPED_DATA}/history/SOURCES.md" DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME draw-data-sources-and-licences.md)
install(FILES "${PROJECT_SOURCE_DIR}/README.md" DESTINATION ${CMAKE_INSTALL_DOCDIR})
configure_file("${PROJECT_SOURCE_DIR}/packaging/quorvex-cli.1.in" "${PROJECT_BINARY_DIR}/quorvex-cli.1" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/quorvex-cli.1" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(TARGET quorvex)
    install(TARGETS quorvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(PROGRAMS "${PROJECT_SOURCE_DIR}/packaging/quorvex-launch.sh" DESTINATION ${CMAKE_INSTALL_BINDIR}
            RENAME quorvex-launch)
    install(FILES "${PROJECT_SOURCE_DIR}/packaging/quorvex.desktop"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES "${PROJECT_SOURCE_DIR}/packaging/quorvex.svg"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    configure_file("${PROJECT_SOURCE_DIR}/packaging/org.quorvex.Lotto.metainfo.xml" "${PROJECT_BINARY_DIR}/org.quorvex.Lotto.metainfo.xml"
                   @ONLY)
    install(FILES "${PROJECT_BINARY_DIR}/org.quorvex.Lotto.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# `ninja uninstall` removes what the last `cmake --install` of this build folder put down (its
# install_manifest.txt). The prefix of that install is noted beside it, so the emptied folders are removed
# up to it but never the prefix itself.
install(CODE "file(WRITE \"${PROJECT_BINARY_DIR}/install_prefix.txt\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")")
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
            -DPREFIX_FILE=${PROJECT_BINARY_DIR}/install_prefix.txt -P ${PROJECT_SOURCE_DIR}/cmake/QuorvexUninstall.cmake
    COMMENT "Removing the installed files" VERBATIM)
