#pragma once
// The folder of the running executable, the companion library found from it, and the data
// folder the program keeps its files in.
#include <filesystem>
#include <string>

namespace pk {

// The folder that holds the running executable; the current folder when the system
// cannot tell.
std::filesystem::path ProgramFolder();

// The companion library of a program in programFolder: sim/libqelmora.so beside it (the
// build tree, a program unpacked in a folder), else the installed layout's
// ../lib/pkcalc/sim/libqelmora.so; the first when neither is there, so that the message
// about the missing library names the usual place.
std::filesystem::path CompanionLibraryPath(const std::filesystem::path& programFolder);

// What the choice of the data folder depends on.
struct DataFolderSources {
  std::string homeOption;              // --home, empty when not given
  std::string homeVariable;            // PKCALC_HOME
  std::filesystem::path programFolder;
  bool programFolderWritable = false;
  std::string xdgDataHome;             // XDG_DATA_HOME
  std::string userHome;                // HOME
};

// --home, else PKCALC_HOME, else the program folder when it is writable (a program unpacked
// in a folder keeps its data beside it), else the per-user data folder
// $XDG_DATA_HOME/pkcalc (a relative XDG_DATA_HOME is ignored, as the XDG rules say), by
// default $HOME/.local/share/pkcalc; the program folder when there is no home either.
std::filesystem::path ChooseDataFolder(const DataFolderSources& sources);

// Whether this process may create files in the folder.
bool IsWritableFolder(const std::filesystem::path& folder);

// The data folder of this process for the given --home (empty: not given), from its
// environment and program folder. A per-user folder is created when missing.
std::filesystem::path DataFolder(const std::string& homeOption);

}  // namespace pk
