# Install layout: the programs and the launcher in bin, the shipped data (without the draw histories the
# shipped draw files are built from) in share/quorvex/data, the menu entry and its icon where desktops
# look for them. The program works in a data folder of the user's, which the launcher makes from
# share/quorvex/data on first start.
include(GNUInstallDirs)

set(QUORVEX_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/quorvex/data")

install(TARGETS quorvex-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${QUORVEX_SHIPPED_DATA}/" DESTINATION ${QUORVEX_INSTALL_DATADIR}
        PATTERN "history" EXCLUDE)

if(TARGET quorvex)
    install(TARGETS quorvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

    # The launcher finds the shipped data relative to its own folder, so the installed tree can be moved.
    file(RELATIVE_PATH QUORVEX_DATA_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}"
         "${CMAKE_INSTALL_FULL_DATADIR}/quorvex/data")
    configure_file("${PROJECT_SOURCE_DIR}/packaging/quorvex-launch.sh"
                   "${PROJECT_BINARY_DIR}/packaging/quorvex-launch" @ONLY)
    install(PROGRAMS "${PROJECT_BINARY_DIR}/packaging/quorvex-launch" DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES "${PROJECT_SOURCE_DIR}/packaging/quorvex.desktop"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES "${PROJECT_SOURCE_DIR}/packaging/quorvex.svg"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
