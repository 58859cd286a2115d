/*
 * Drives the settings window through a program built on a recording platform in a temporary home
 * folder, and checks both the grid it shows and the settings file it writes. A test may seed the
 * file first; starting the program then reads it, fills the grid, and sets the alert distances and
 * the main window's width. The grid holds three groups of three columns (run tick, type name,
 * distance), with row 9 holding each group's select-all box. Ok checks, stores and applies the
 * edits, while Cancel and the close box throw them away.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "app/program.h"
#include "widgets/recording_platform.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_models.h"
#include "base/ini.h"
#include "settings/settings_text.h"
#include "presenters/settings_window.h"
#include "support/temp_home.h"

namespace pk {
namespace {

namespace fs = std::filesystem;

// The written file must start with exactly these bytes. Its Configure text holds a run flag and a
// distance per entry, so the distances 7,6,5,...,2,0 in the first test are the second field of
// each pair.
const std::string kFreshFile =
    "\xEF\xBB\xBF\r\n"
    "[Date]\r\n"
    "Last_Update=2015-04-05 16:24:11\r\n"
    "Configure=1,7,1,6,1,5,1,4,1,4,1,3,1,2,1,2,1,4,1,3,1,2,1,0,1,0,1,,\r\n"
    "Flink=1\r\n";

struct SettingsWindowTest : testing::Test {
  test::TempHome folder;
  // Relies on folder being declared above, since members are initialised in declaration order.
  fs::path home = folder.Path();
  RecordingPlatform platform;
  // Created only by Start, so a test can seed the file with WriteFile before the program first
  // reads it.
  std::unique_ptr<Program> program;

  fs::path File() { return home / "UserDestop.ini"; }
  void WriteFile(const std::string& bytes) { std::ofstream(File(), std::ios::binary) << bytes; }
  std::string FileBytes() {
    std::ifstream in(File(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The "<missing>" fallback makes an absent key fail the comparison visibly instead of looking
  // like an empty value.
  std::string Stored(const char* key) { return IniFile(File().string()).Read("Date", key, "<missing>"); }

  void Start() { program = std::make_unique<Program>(platform, home.string()); }
  UiWindow& Window() { return program->ui().Window(kSettingsWindow); }
  GridModel& Grid() { return Window().Get<GridModel>(kSettingsGrid); }
  WindowModel& Main() { return program->ui().Window(kMainWindow).Model(); }
  ButtonModel& PartnerLinks() { return Window().Get<ButtonModel>(kPartnerLinksBox); }
  void Ok() { Window().Get<ButtonModel>(kSettingsOkButton).Click(); }
};

TEST_F(SettingsWindowTest, FirstStartWritesTheFreshFileAndShowsEverythingTicked) {
  Start();

  // Other sections of the file (the web sources) follow the fresh part.
  EXPECT_EQ(FileBytes().substr(0, kFreshFile.size()), kFreshFile);
  // Column 0 ticks the first group's rows, column 3 the second's and column 6 the third's. Row 9
  // is each group's select-all box, ticked because every box above it is ticked.
  for (auto [row, column] : {std::pair{1, 0}, {8, 0}, {9, 0}, {1, 3}, {4, 3}, {9, 3}, {1, 6}, {2, 6}, {9, 6}})
    EXPECT_EQ(Grid().CellText(row, column), kTicked) << row << "," << column;
  EXPECT_EQ(Grid().CellText(1, 2), "7");
  EXPECT_EQ(Grid().CellText(8, 2), "2");
  EXPECT_EQ(Grid().CellText(4, 5), "0");
  EXPECT_EQ(Grid().CellText(2, 8), "");
  EXPECT_EQ(Grid().CellText(3, 1), "四码遗漏");
  EXPECT_EQ(Grid().CellText(4, 4), "天空九码");
  EXPECT_EQ(Grid().CellText(2, 7), "号码走势");
  EXPECT_EQ(Grid().CellText(9, 7), "全选");
  // The twelve distances are rows 1 to 8 of the first group, then rows 1 to 4 of the second, so
  // the cell (4,5) that shows "0" is the last one.
  EXPECT_EQ(program->distances, (AlertDistances{7, 6, 5, 4, 4, 3, 2, 2, 4, 3, 2, 0}));
  EXPECT_TRUE(PartnerLinks().Checked());
  EXPECT_EQ(Main().Width(), kMainWidthWithPartners);
  EXPECT_FALSE(Window().Model().Visible());
  EXPECT_EQ(Window().Model().Caption(), "配置选项");
}

TEST_F(SettingsWindowTest, SavingWithoutChangesWritesTheSameFileBack) {
  Start();
  const std::string before = FileBytes();
  ASSERT_EQ(before.substr(0, kFreshFile.size()), kFreshFile);
  EXPECT_TRUE(program->ui().Window(kMainWindow).ChooseMenu("配置选项"));
  EXPECT_TRUE(Window().Model().Visible());
  // While the settings window is shown, the main window stays disabled.
  EXPECT_FALSE(Main().Enabled());

  Ok();

  // Ok without edits must reproduce every byte, including the sections that follow the fresh part.
  EXPECT_EQ(FileBytes(), before);
  EXPECT_FALSE(Window().Model().Visible());
  EXPECT_TRUE(Main().Enabled());
}

TEST_F(SettingsWindowTest, SaveStoresRunFlagsWithTheHotNumbersAlwaysRunning) {
  Start();
  OpenSettings(*program);
  ClickSettingsCheckBox(*program, 1, 0);  // "二码遗漏" off
  ClickSettingsCheckBox(*program, 1, 6);  // "百期热码" off: saved as running all the same
  ClickSettingsCheckBox(*program, 2, 6);  // "号码走势" off
  EXPECT_EQ(Grid().CellText(1, 6), kUnticked);

  Ok();

  // Traced: the first pair becomes "0,7" from (1,0), the thirteenth pair stays "1,0" despite
  // (1,6), and the last pair's flag becomes 0 from (2,6).
  EXPECT_EQ(Stored("Configure"), "0,7,1,6,1,5,1,4,1,4,1,3,1,2,1,2,1,4,1,3,1,2,1,0,1,0,0,,");
  EXPECT_EQ(Grid().CellText(1, 6), kTicked);
}

TEST_F(SettingsWindowTest, EmptyDistanceKeepsThePreviousOne) {
  WriteFile("[Date]\r\nConfigure=1,9,1,6,1,5,1,4,1,4,1,3,1,2,1,2,1,4,1,3,1,2,1,0,1,5,1,3,\r\nFlink=1\r\n");
  Start();
  EXPECT_EQ(program->distances[0], 9);

  OpenSettings(*program);
  Grid().SetCellText(1, 2, "");     // keeps 9, not the default 7
  // Surrounding spaces are dropped: this is the second group's first row, stored as "11" in the
  // ninth pair.
  Grid().SetCellText(1, 5, " 11 ");
  Grid().SetCellText(1, 8, "");     // the hot numbers' distance stays empty
  Ok();

  // The seed's thirteenth pair "1,5" comes back as "1,", so an empty third-group distance is
  // cleared rather than kept. distances has only twelve slots, so it does not change.
  EXPECT_EQ(Stored("Configure"), "1,9,1,6,1,5,1,4,1,4,1,3,1,2,1,2,1,11,1,3,1,2,1,0,1,,1,3,");
  EXPECT_EQ(program->distances, (AlertDistances{9, 6, 5, 4, 4, 3, 2, 2, 11, 3, 2, 0}));
  EXPECT_EQ(program->settings.entries[8].distance, "11");
}

TEST_F(SettingsWindowTest, ADistanceThatIsNoWholeNumberIsRefusedAndNothingIsSaved) {
  Start();
  const std::string before = FileBytes();
  // Each case types one bad value into a distance cell of some group, and the message names that
  // row's type.
  const struct {
    int row, column;
    const char* typed;
    const char* type;
  } cases[] = {{2, 2, "abc", "三码遗漏"}, {1, 5, "3,4", "走势五码"}, {8, 2, "2.5", "九码遗漏"},
               {4, 5, "-1", "天空九码"},  {2, 8, "7天", "号码走势"}};
  for (const auto& c : cases) {
    OpenSettings(*program);
    // A valid edit beside the bad one shows that a refusal applies nothing: distances[0] stays 7.
    Grid().SetCellText(1, 2, "12");
    Grid().SetCellText(c.row, c.column, c.typed);
    Ok();

    ASSERT_FALSE(platform.Messages().empty());
    const auto message = platform.Messages().back();
    EXPECT_EQ(message.text, std::string("“") + c.type + "”的期数必须是不小于0的整数（例如 7），或留空保持原值！");
    EXPECT_EQ(message.title, "配置选项");
    EXPECT_TRUE(Window().Model().Visible()) << c.typed;  // left open to correct the cell
    EXPECT_EQ(Grid().CellText(c.row, c.column), c.typed);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(program->distances[0], 7);
    // Cancel closes the window that was left open, so the next case starts again from the stored
    // values.
    CancelSettings(*program);
  }
  // Each refused Ok gives exactly one message and no other message appears.
  EXPECT_EQ(platform.Messages().size(), std::size(cases));
}

TEST_F(SettingsWindowTest, ASettingsFileThatCannotBeWrittenIsSaid) {
  Start();
  // A folder where the file's replacement would go makes every write fail, whoever runs the test.
  fs::remove(File());
  fs::create_directories(File());
  OpenSettings(*program);
  Grid().SetCellText(1, 2, "12");
  Ok();

  // The failed write gives exactly one message, with the error icon, and it names the file's path.
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, SettingsNotWrittenText(File().string()));
  EXPECT_EQ(platform.Messages()[0].icon, MessageIcon::Error);
  EXPECT_EQ(program->distances[0], 12);  // holds for this run
}

TEST_F(SettingsWindowTest, AShortStoredTextGovernsThisRunAndIsReplacedInTheFile) {
  WriteFile("[Date]\r\nConfigure=0,9,1,8\r\n");
  Start();

  // The short text is replaced in the file by the default text, yet this run takes 9 and 8 from it
  // and defaults for the rest.
  EXPECT_EQ(Stored("Configure"), kDefaultSettingsText);
  EXPECT_EQ(program->distances, (AlertDistances{9, 8, 5, 4, 4, 3, 2, 2, 4, 3, 2, 0}));
  // Flag 0 unticks the first row and with it the first group's select-all box.
  EXPECT_EQ(Grid().CellText(1, 0), kUnticked);
  EXPECT_EQ(Grid().CellText(9, 0), kUnticked);
  EXPECT_EQ(Grid().CellText(1, 2), "9");
  EXPECT_EQ(Grid().CellText(3, 2), "5");
  EXPECT_EQ(Grid().CellText(9, 3), kTicked);
}

TEST_F(SettingsWindowTest, PartnerLinksSetTheMainWindowWidthAndTheColumn) {
  WriteFile("[Date]\r\nConfigure=1,7,1,6,1,5,1,4,1,4,1,3,1,2,1,2,1,4,1,3,1,2,1,0,1,0,1,,\r\nFlink=0\r\n");
  Start();
  // This frame is the main window's column that partner links show or hide.
  FrameModel& column = program->ui().Window(kMainWindow).Get<FrameModel>("外形框2");
  EXPECT_FALSE(PartnerLinks().Checked());
  EXPECT_EQ(Main().Width(), kMainWidthWithoutPartners);
  EXPECT_FALSE(column.Visible());

  OpenSettings(*program);
  // Ticking the box and saving stores Flink=1 and widens the main window at once, with no restart.
  PartnerLinks().Click();
  Ok();

  EXPECT_EQ(Stored("Flink"), "1");
  EXPECT_EQ(Main().Width(), kMainWidthWithPartners);
  EXPECT_TRUE(column.Visible());
}

TEST_F(SettingsWindowTest, CancelAndTheCloseBoxDiscardEdits) {
  Start();
  const std::string before = FileBytes();
  OpenSettings(*program);
  Grid().SetCellText(1, 2, "12");
  OpenSettings(*program);  // already open: no reload
  EXPECT_EQ(Grid().CellText(1, 2), "12");

  Window().Get<ButtonModel>(kSettingsCancelButton).Click();
  EXPECT_EQ(Grid().CellText(1, 2), "7");
  EXPECT_FALSE(Window().Model().Visible());
  EXPECT_TRUE(Main().Enabled());

  OpenSettings(*program);
  Grid().SetCellText(1, 2, "12");
  // The close box returns false, yet it hides the window and reverts the edit just as Cancel does.
  EXPECT_FALSE(Window().Model().RequestClose());
  EXPECT_FALSE(Window().Model().Visible());
  EXPECT_TRUE(Main().Enabled());
  EXPECT_EQ(Grid().CellText(1, 2), "7");
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(SettingsWindowTest, SelectAllTicksOrUnticksTheRunBoxesThatHaveAType) {
  Start();
  // Unticking the second group's select-all clears its rows 1 to 4. Rows 5 to 8 stay blank because
  // they have no type, and other groups are left alone.
  ClickSettingsCheckBox(*program, 9, 3);
  EXPECT_EQ(Grid().CellText(9, 3), kUnticked);
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(Grid().CellText(row, 3), kUnticked) << row;
  for (int row = 5; row <= 8; ++row) EXPECT_EQ(Grid().CellText(row, 3), "") << row;
  EXPECT_EQ(Grid().CellText(1, 0), kTicked);

  ClickSettingsCheckBox(*program, 2, 3);
  EXPECT_EQ(Grid().CellText(2, 3), kTicked);
  // The select-all box is unticked, so a click ticks every typed row of the group, including the
  // one already ticked.
  ClickSettingsCheckBox(*program, 9, 3);
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(Grid().CellText(row, 3), kTicked) << row;
  for (int row = 5; row <= 8; ++row) EXPECT_EQ(Grid().CellText(row, 3), "") << row;
}

TEST_F(SettingsWindowTest, TypeCellsShowTheirEntryAsAHintAndCannotBeEdited) {
  Start();
  const struct {
    int row, column;
    std::string hint;
  } cases[] = {
      {1, 1, "[二码极限]默认期数：7"},
      {8, 1, "[九码极限]默认期数：2"},
      {2, 4, "[六码走势]默认期数：3"},
      {4, 4, "[天空九码]默认期数：0"},
      {5, 4, ""},  // no type in this row
      {1, 7, ""},  // the third group has no hint
      {1, 2, ""},
  };
  // Moving the current cell sets the grid's tooltip. Only the type cells of the first two groups
  // give a hint: an entry name in brackets and its default distance.
  for (const auto& c : cases) {
    Grid().SetCurrentCell(c.row, c.column);
    EXPECT_EQ(Grid().ToolTip(), c.hint) << c.row << "," << c.column;
  }
  // Type columns 1, 4 and 7 are read-only. Tick and distance columns can be edited.
  EXPECT_FALSE(SettingsCellEditable(3, 1));
  EXPECT_FALSE(SettingsCellEditable(3, 4));
  EXPECT_FALSE(SettingsCellEditable(3, 7));
  EXPECT_TRUE(SettingsCellEditable(3, 2));
  EXPECT_TRUE(SettingsCellEditable(3, 0));
}

}  // namespace
}  // namespace pk
