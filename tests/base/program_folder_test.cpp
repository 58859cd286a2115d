/*
 * Checks how the data folder is chosen from the --home option, PKCALC_HOME, the program folder,
 * XDG_DATA_HOME and the home folder. It also checks how a folder is judged writable and where the
 * companion library is looked for. Each test builds its own temporary folders or restores the
 * environment it changed.
 */
#include "base/program_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/temp_home.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// The fields are, in order, the option, the variable, the program folder, whether that folder is
// writable, XDG_DATA_HOME and the home folder. The first source that applies wins, and an
// XDG_DATA_HOME that is not absolute is skipped. With no home at all, the program folder is used
// even when it is read-only.
TEST(DataFolderTest, ChoosesInOrderOfPrecedence) {
  struct Case {
    const char* name;
    DataFolderSources sources;
    fs::path expected;
  };
  const Case cases[] = {
      {"--home wins over everything", {"/h/option", "/h/variable", "/opt/pk", true, "/x", "/home/u"}, "/h/option"},
      {"PKCALC_HOME next", {"", "/h/variable", "/opt/pk", true, "/x", "/home/u"}, "/h/variable"},
      {"writable program folder", {"", "", "/opt/pk", true, "/x", "/home/u"}, "/opt/pk"},
      {"XDG_DATA_HOME when read-only", {"", "", "/usr/bin", false, "/x/data", "/home/u"}, "/x/data/pkcalc"},
      {"default per-user folder", {"", "", "/usr/bin", false, "", "/home/u"}, "/home/u/.local/share/pkcalc"},
      {"relative XDG_DATA_HOME ignored", {"", "", "/usr/bin", false, "rel", "/home/u"}, "/home/u/.local/share/pkcalc"},
      {"no home at all", {"", "", "/usr/bin", false, "", ""}, "/usr/bin"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseDataFolder(c.sources), c.expected) << c.name;
}

TEST(DataFolderTest, ReadOnlyProgramFolderIsNotWritable) {
  // Root passes permission checks regardless of mode bits, so the read-only check could not fail
  // as it must.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const test::TempHome folder;
  EXPECT_TRUE(IsWritableFolder(folder.Path()));
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(IsWritableFolder(folder.Path()));
  // Write permission is restored so the temporary folder can be removed afterwards.
  fs::permissions(folder.Path(), fs::perms::owner_all);
}

TEST(DataFolderTest, ReadsPkcalcHomeFromTheEnvironment) {
  const char* before = std::getenv("PKCALC_HOME");
  // The value is copied before setenv, which may invalidate the pointer getenv returned. At the
  // end the variable is restored or unset, leaving the environment as it was.
  const std::string saved = before ? before : "";
  setenv("PKCALC_HOME", "/from/variable", 1);
  // With an empty option, the variable decides. With an option given, the option wins over the
  // variable.
  EXPECT_EQ(DataFolder(""), fs::path("/from/variable"));
  EXPECT_EQ(DataFolder("/from/option"), fs::path("/from/option"));
  if (before) setenv("PKCALC_HOME", saved.c_str(), 1); else unsetenv("PKCALC_HOME");
}

TEST(CompanionLibraryPathTest, PrefersTheLibraryBesideTheProgram) {
  const test::TempHome prefix;
  const fs::path bin = fs::path(prefix.Path()) / "bin";
  const fs::path beside = bin / "sim" / "libqelmora.so";
  const fs::path installed = fs::path(prefix.Path()) / "lib" / "pkcalc" / "sim" / "libqelmora.so";
  fs::create_directories(bin);
  // When neither file exists, the path beside the program is named anyway. When only the installed
  // copy under lib/pkcalc/sim exists, it is chosen, and once both exist the one beside the program
  // wins.
  EXPECT_EQ(CompanionLibraryPath(bin), beside) << "neither there: the usual place is named";

  fs::create_directories(installed.parent_path());
  std::ofstream(installed).put('x');
  EXPECT_EQ(CompanionLibraryPath(bin), installed);

  fs::create_directories(beside.parent_path());
  std::ofstream(beside).put('x');
  EXPECT_EQ(CompanionLibraryPath(bin), beside);
}

}  // namespace
}  // namespace pk
