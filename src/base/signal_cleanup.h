#pragma once

namespace quorvex {

// Ctrl+C, a `kill` or a closed terminal ends the program in the middle of a save: the temporary files of the
// writes under way are removed first, then the signal ends the program as it would have. Installed once by
// each program's main(); a signal the program was started with ignored (nohup) stays ignored.
void removeTemporariesOnSignals();

// The writers note each temporary file while it exists. Only what a signal handler may touch is kept: fixed
// arrays and atomics, no allocation. A slot of -1 means the file could not be noted (too many at once, or a
// path too long), and is left for the next write of its target to remove.
int noteTemporary(const char* path);
void forgetTemporary(int slot);

} // namespace quorvex
