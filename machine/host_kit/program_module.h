#pragma once

#include <string>

namespace quorvane {

// A part of the program built as a shared object of its own beside the
// program (the window, the video encoders), so that a run that does not need
// it never loads it nor the libraries it brings.

// Where the module of that file name is looked for: in the folder of the
// program that runs.
std::string ModuleBesideProgram(const std::string& fileName);

// Loads the module (once; it stays loaded for the rest of the run) and gives
// the address of its entry, a C function of that name; null, with the reason
// in one line, when it cannot be loaded or is not one.
void* ModuleEntry(const std::string& fileName, const char* entry, std::string& failure);

}  // namespace quorvane
