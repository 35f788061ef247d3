# Install layout, known before the programs are defined because they find the shipped data from their own
# folder: the programs in bin, the shipped data in share/quorvex/data.
include(GNUInstallDirs)

set(QUORVEX_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/quorvex/data")
# Relative, so the installed tree works wherever it is put (cmake --install --prefix, a moved folder).
file(RELATIVE_PATH QUORVEX_DATA_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/quorvex/data")
