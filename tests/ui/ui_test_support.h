#pragma once

#include "session/program_state.h"
#include "test_support.h"

#include <QtGlobal>

namespace quorvex::testing {

// The shipped data copied into `folder` with dat.ini set to `datIni`, opened as the program opens it.
inline void openShippedProgramState(const TemporaryFolder& folder, std::string_view datIni,
                                    ProgramState& state) {
    copyShippedProgramFolder(folder, datIni);
    if (!openProgramFolder(state, folder.path()).empty()) {
        qFatal("the shipped data folder does not open");
    }
}

} // namespace quorvex::testing
