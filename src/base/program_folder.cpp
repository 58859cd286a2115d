/*
 * Finds the folder of the running executable through the /proc/self/exe link, locates the
 * companion library relative to it, and picks the data folder. DataFolder gathers the --home
 * option, two environment variables, HOME, the program folder and whether that folder is writable
 * into a DataFolderSources, then lets ChooseDataFolder decide from those values alone. Only a
 * per-user folder reached without --home or PKCALC_HOME is created here.
 */
#include "base/program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace pk {

namespace {

// An unset variable and one set to empty text both come back empty, and ChooseDataFolder treats
// both as absent.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // The fallback reuses the same error code, so a current folder that also cannot be read gives an
  // empty path.
  if (error || !executable.has_parent_path()) return std::filesystem::current_path(error);
  return executable.parent_path();
}

std::filesystem::path CompanionLibraryPath(const std::filesystem::path& programFolder) {
  const std::filesystem::path beside = programFolder / "sim" / "libqelmora.so";
  const std::filesystem::path installed = programFolder.parent_path() / "lib" / "pkcalc" / "sim" / "libqelmora.so";
  std::error_code error;
  // exists reports false on an error, so the folder beside the program wins unless it is missing
  // and the installed copy is present.
  if (!std::filesystem::exists(beside, error) && std::filesystem::exists(installed, error)) return installed;
  return beside;
}

std::filesystem::path ChooseDataFolder(const DataFolderSources& sources) {
  if (!sources.homeOption.empty()) return sources.homeOption;
  if (!sources.homeVariable.empty()) return sources.homeVariable;
  if (sources.programFolderWritable) return sources.programFolder;
  const std::filesystem::path xdg = sources.xdgDataHome;
  // An empty XDG_DATA_HOME is not absolute either, so it falls through to HOME.
  if (xdg.is_absolute()) return xdg / "pkcalc";
  if (!sources.userHome.empty()) return std::filesystem::path(sources.userHome) / ".local" / "share" / "pkcalc";
  return sources.programFolder;
}

// Creating an entry in a directory needs both write and search permission, hence W_OK together
// with X_OK.
bool IsWritableFolder(const std::filesystem::path& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }

std::filesystem::path DataFolder(const std::string& homeOption) {
  DataFolderSources sources;
  sources.homeOption = homeOption;
  sources.homeVariable = Environment("PKCALC_HOME");
  sources.programFolder = ProgramFolder();
  sources.programFolderWritable = IsWritableFolder(sources.programFolder);
  sources.xdgDataHome = Environment("XDG_DATA_HOME");
  sources.userHome = Environment("HOME");
  std::filesystem::path folder = ChooseDataFolder(sources);
  // Failures to create the folder are ignored here.
  if (folder != sources.programFolder && homeOption.empty() && sources.homeVariable.empty()) {
    // The per-user folder: start-up writes the store there before anything creates it.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
  }
  return folder;
}

}  // namespace pk
