/*
 * Finds a shared object in the running program's folder and looks up one symbol in it.
 */
#include "machine/host_kit/program_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "machine/printable_text.h"

namespace quorvane {

std::string ModuleBesideProgram(const std::string& fileName) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // If the link cannot be read, the module is looked for in the current directory.
  return (error ? std::filesystem::path(".") : program.parent_path()) / fileName;
}

void* ModuleEntry(const std::string& fileName, const char* entry, std::string& failure) {
  const std::string path = ModuleBesideProgram(fileName);
  // Loading a module already loaded gives it again.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  // dlerror describes the latest failure, so it is read before any other dl call.
  if (module == nullptr) {
    failure =
        "the module " + PrintableText(path) + " cannot be loaded: " + PrintableText(dlerror());
    return nullptr;
  }
  void* address = dlsym(module, entry);
  if (address == nullptr)
    failure = "the module " + PrintableText(path) + " is not one of this program";
  // The handle is never closed, which keeps this address valid. On success failure is left
  // untouched, so test the pointer.
  return address;
}

}  // namespace quorvane
