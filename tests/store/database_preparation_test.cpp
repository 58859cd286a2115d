/*
 * Checks that PrepareDatabaseFile either extracts date.dat from a zip held in memory or keeps the
 * file already in place, depending on how the ini's Last_Update value compares with the built-in
 * data stamp. SetUp builds the archive bytes from a single-entry zip written in a scratch folder,
 * and Prepare hands those bytes, the home folder and the ini to the function under test. Each case
 * also checks what is left behind: the store's contents, the ini key, and that no date.zip or
 * date.dat.part remains.
 */
#include "store/database_preparation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/ini.h"
#include "store/zip_file.h"
#include "support/temp_home.h"

namespace pk {
namespace {

// Comparing date.dat against these two texts tells whether a case replaced the store or kept it.
constexpr const char* kNewStore = "the carried store";
constexpr const char* kOldStore = "the store in place";

class DatabasePreparationTest : public testing::Test {
 protected:
  void SetUp() override {
    // The zip is written in its own scratch folder, not in home, so home starts with no date.dat
    // and no zip; the bytes are copied out before scratch goes out of scope.
    test::TempHome scratch;
    ASSERT_TRUE(WriteSingleEntryZip(scratch.File("a.zip"), "date.dat", kNewStore));
    const std::string bytes = scratch.ReadFile("a.zip");
    archive.assign(bytes.begin(), bytes.end());
  }

  PreparationResult Prepare() {
    // Only the files in home, the ini key and the archive bytes vary between cases; the stamp is
    // always the built-in one.
    return PrepareDatabaseFile(home.Path(), BuiltInDataStamp(), ini, archive);
  }

  test::TempHome home;
  // The ini is bound to a path inside home, so deleting that file in a case loop leaves the key
  // missing for the next read.
  IniFile ini{home.File("UserDestop.ini")};
  std::vector<unsigned char> archive;
};

TEST_F(DatabasePreparationTest, StampIsTheCarriedDataDate) {
  // This pins the stamp that the cases below test against, one second before it and exactly on it.
  EXPECT_EQ(DateTimeText(BuiltInDataStamp()), "2015-04-05 16:24:11");
}

TEST_F(DatabasePreparationTest, ReplacesOrKeepsByLastUpdate) {
  struct Case {
    bool storeInPlace;
    std::optional<std::string> lastUpdate;  // nullopt: key missing
    PreparationResult expected;
  };
  // The rule traced by these cases: with date.dat in place, a Last_Update at or after the stamp
  // keeps it, and an earlier, empty or missing one gets the carried store; with no date.dat the
  // store is extracted whatever the key says. "2015-04-05 16:24:10" is one second early and is
  // replaced, while "16:24:11" is kept.
  const Case cases[] = {
      {false, std::nullopt, PreparationResult::Extracted},
      {false, "2099-01-01 00:00:00", PreparationResult::Extracted},  // nothing in place to keep
      {true, std::nullopt, PreparationResult::Extracted},            // missing counts as earliest
      {true, "", PreparationResult::Extracted},
      {true, "2015-04-05 16:24:10", PreparationResult::Extracted},
      {true, "2015-04-05 16:24:11", PreparationResult::KeptExisting},
      {true, "2016-01-01 08:00:00", PreparationResult::KeptExisting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastUpdate.value_or("(missing)"));
    // Both files are removed at the start of each case so that an earlier case leaves nothing
    // behind; removing a missing file is not an error.
    std::filesystem::remove(home.File("date.dat"));
    std::filesystem::remove(home.File("UserDestop.ini"));
    if (c.storeInPlace) home.WriteFile("date.dat", kOldStore);
    if (c.lastUpdate) ini.Write("Date", "Last_Update", *c.lastUpdate);

    EXPECT_EQ(Prepare(), c.expected);
    const bool replaced = c.expected == PreparationResult::Extracted;
    EXPECT_EQ(home.ReadFile("date.dat"), replaced ? kNewStore : kOldStore);
    // After extraction the key must read the stamp's text; when the store is kept the key is
    // untouched, and a missing key reads back as an empty string.
    EXPECT_EQ(ini.Read("Date", "Last_Update"), replaced ? "2015-04-05 16:24:11" : c.lastUpdate.value_or(""));
    // Neither the zip nor the partly written store may remain after any outcome that succeeds.
    EXPECT_FALSE(home.Exists("date.zip"));
    EXPECT_FALSE(home.Exists("date.dat.part"));
  }
}

TEST_F(DatabasePreparationTest, StoreThatCannotBeDeletedStaysInUse) {
  // A folder with something in it cannot be deleted in place of the file.
  std::filesystem::create_directories(home.File("date.dat"));
  home.WriteFile("date.dat/inside", kOldStore);
  // With a folder in the way, the content inside it stays untouched, the key is not written and no
  // zip is left.
  EXPECT_EQ(Prepare(), PreparationResult::NotDeletable);
  EXPECT_EQ(home.ReadFile("date.dat/inside"), kOldStore);
  EXPECT_EQ(ini.Read("Date", "Last_Update"), "");
  EXPECT_FALSE(home.Exists("date.zip"));
}

TEST_F(DatabasePreparationTest, DamagedArchiveLeavesNoHalfWrittenStore) {
  struct Case {
    std::string name;
    std::vector<unsigned char> bytes;
  };
  std::vector<unsigned char> corrupted = archive;
  corrupted[40] ^= 0xff;  // inside the deflated data (after the 38-byte local header): the checksum fails
  // wrongEntry is a well-formed archive whose only entry has another name, so there is no date.dat
  // to extract from it.
  std::vector<unsigned char> wrongEntry;
  {
    test::TempHome scratch;
    ASSERT_TRUE(WriteSingleEntryZip(scratch.File("b.zip"), "other.dat", kNewStore));
    const std::string bytes = scratch.ReadFile("b.zip");
    wrongEntry.assign(bytes.begin(), bytes.end());
  }
  const Case cases[] = {
      {"corrupted", corrupted},
      {"cut short", std::vector<unsigned char>(archive.begin(), archive.begin() + archive.size() / 2)},
      {"no date.dat in it", wrongEntry},
      {"empty", {}},
  };
  // Every damaged archive must end in ExtractFailed with no date.dat and no partial file left, and
  // with the key still unwritten.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No date.dat exists beforehand, so each case takes the path that would otherwise extract.
    archive = c.bytes;
    EXPECT_EQ(Prepare(), PreparationResult::ExtractFailed);
    EXPECT_FALSE(home.Exists("date.dat"));
    EXPECT_FALSE(home.Exists("date.dat.part"));
    EXPECT_FALSE(home.Exists("date.zip"));
    EXPECT_EQ(ini.Read("Date", "Last_Update"), "");
  }
}

}  // namespace
}  // namespace pk
