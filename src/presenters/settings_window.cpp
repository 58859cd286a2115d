/*
 * Presents the settings as a grid of three column groups (run, type, distance), whose rows map
 * onto the fourteen type entries through kGroups. LoadSettings reads the stored text into
 * desk.settings, desk.distances and the grid; SaveSettings checks the grid, turns it back into
 * text, applies it and writes it; CancelSettings discards edits by reloading. OpenSettings
 * disables the main window, and both SaveSettings and CancelSettings re-enable it through
 * HideAndReturnToMain. The partner-link box is stored beside the text and sets the main window's
 * width.
 */
#include "presenters/settings_window.h"

#include <optional>
#include <string>
#include <vector>

#include "widgets/platform.h"
#include "presenters/desk.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_models.h"
#include "base/ini.h"
#include "base/text.h"
#include "settings/settings_file.h"
#include "settings/settings_text.h"

namespace pk {

namespace {

// One group of the grid: its three columns and the entries it shows from row 1 down.
struct SettingsGroup {
  int runColumn, typeColumn, distanceColumn;
  int firstEntry, entryCount;
};
// Entries 0–7 fill rows 1–8 of columns 0–2, entries 8–11 rows 1–4 of columns 3–5, and entries
// 12–13 rows 1–2 of columns 6–8; rows below a group's last entry have no type text.
constexpr SettingsGroup kGroups[] = {{0, 1, 2, 0, 8}, {3, 4, 5, 8, 4}, {6, 7, 8, 12, 2}};
// SaveSettings ticks this entry's box before reading it, so it is stored as "1" whatever was
// clicked.
constexpr int kHotNumbersEntry = 12;  // "百期热码", always saved as running

const std::vector<std::string> kTypeNames = {"二码遗漏", "三码遗漏", "四码遗漏", "五码遗漏", "六码遗漏",
                                             "七码遗漏", "八码遗漏", "九码遗漏", "走势五码", "走势六码",
                                             "走势七码", "天空九码", "百期热码", "号码走势"};

struct EntryCell {
  const SettingsGroup& group;
  int row;
};

// Finds the first group whose range still holds the entry and gives its 1-based row: entry 10 is
// in the second group (8 + 4 > 10) at row 3. Entries past the last group fall back to the first
// group's row 1.
EntryCell CellOfEntry(int entry) {
  for (const SettingsGroup& group : kGroups)
    if (entry < group.firstEntry + group.entryCount) return {group, entry - group.firstEntry + 1};
  return {kGroups[0], 1};
}

UiWindow& SettingsWindow(Desk& desk) { return desk.ui().Window(kSettingsWindow); }
GridModel& SettingsGrid(Desk& desk) { return SettingsWindow(desk).Get<GridModel>(kSettingsGrid); }
WindowModel& MainWindowModel(Desk& desk) { return desk.ui().Window(kMainWindow).Model(); }

// The settings file, or none when the program has no data folder.
std::optional<IniFile> SettingsFile(Desk& desk) {
  if (desk.home.empty()) return std::nullopt;
  return IniFile(SettingsFilePath(desk.home));
}

bool Ticked(const GridModel& grid, int row, int column) { return grid.CellText(row, column) == kTicked; }

void SetTicked(GridModel& grid, int row, int column, bool ticked) {
  grid.SetCellText(row, column, ticked ? kTicked : kUnticked);
}

// Ticks every run box of a group's column that has a type beside it.
void TickColumn(GridModel& grid, const SettingsGroup& group, bool ticked) {
  // Rows without type text are skipped, so the blank rows under shorter groups never get a tick;
  // row 9 is excluded here and set by the caller.
  for (int row = 1; row < kSelectAllRow; ++row)
    if (!grid.CellText(row, group.typeColumn).empty()) SetTicked(grid, row, group.runColumn, ticked);
}

void FillGrid(GridModel& grid, const SettingsPairs& pairs) {
  for (int entry = 0; entry < kSettingsPairCount; ++entry) {
    const EntryCell cell = CellOfEntry(entry);
    // Any run value other than "1" shows unticked; the distance text goes in as stored.
    SetTicked(grid, cell.row, cell.group.runColumn, pairs[entry].run == "1");
    grid.SetCellText(cell.row, cell.group.distanceColumn, pairs[entry].distance);
  }
  for (const SettingsGroup& group : kGroups) {
    // "全选" starts ticked only when every entry of the group runs; the third group needs both
    // entries 12 and 13 at "1".
    bool all = true;
    for (int entry = group.firstEntry; entry < group.firstEntry + group.entryCount; ++entry)
      all = all && pairs[entry].run == "1";
    SetTicked(grid, kSelectAllRow, group.runColumn, all);
  }
}

void ShowPartnerLinks(Desk& desk, bool shown) {
  MainWindowModel(desk).SetWidth(shown ? kMainWidthWithPartners : kMainWidthWithoutPartners);
  desk.ui().Window(kMainWindow).Get<FrameModel>(kPartnerFrame).SetVisible(shown);
}

void HideAndReturnToMain(Desk& desk) {
  SettingsWindow(desk).Model().SetVisible(false);
  WindowModel& main = MainWindowModel(desk);
  // Re-enables the main window that OpenSettings disabled.
  main.SetEnabled(true);
  main.BringToFront();
}

// A distance is a whole number of periods, or empty for the previous one.
bool ValidDistance(const std::string& text) { return text.empty() || IsDigitString(text); }

// The first distance cell holding something else, as the entry whose type it belongs to.
std::optional<int> FirstInvalidDistance(const GridModel& grid) {
  for (int entry = 0; entry < kSettingsPairCount; ++entry) {
    const EntryCell cell = CellOfEntry(entry);
    // Cells are trimmed before the check, as SaveSettings trims before storing; entries are
    // checked in order, so the message names the earliest bad one.
    if (!ValidDistance(Trim(grid.CellText(cell.row, cell.group.distanceColumn)))) return entry;
  }
  return std::nullopt;
}

}  // namespace

// Row 0 holds the headers and columns 1, 4 and 7 the type names; every other cell, the run columns
// included, passes.
bool SettingsCellEditable(int row, int column) { return row > 0 && column != 1 && column != 4 && column != 7; }

UiWindow& CreateSettingsWindow(UiRegistry& registry) {
  UiWindow& window = registry.AddWindow(kSettingsWindow, "配置选项");
  GridModel& grid = window.Add<GridModel>(kSettingsGrid, 10, 10);
  for (const SettingsGroup& group : kGroups) {
    grid.SetCellText(0, group.runColumn, "运行");
    grid.SetCellText(0, group.typeColumn, "类型");
    grid.SetCellText(0, group.distanceColumn, "期数");
    grid.SetColumnWidth(group.typeColumn, 70);
    for (int entry = group.firstEntry; entry < group.firstEntry + group.entryCount; ++entry) {
      const int row = entry - group.firstEntry + 1;
      grid.SetCellText(row, group.typeColumn, kTypeNames[entry]);
      SetTicked(grid, row, group.runColumn, false);
    }
    grid.SetCellText(kSelectAllRow, group.typeColumn, "全选");
    SetTicked(grid, kSelectAllRow, group.runColumn, false);
  }
  window.Add<ButtonModel>(kPartnerLinksBox, ControlKind::CheckBox, "友情链接");
  window.Add<ButtonModel>(kSettingsOkButton, ControlKind::Button, "确定");
  window.Add<ButtonModel>(kSettingsCancelButton, ControlKind::Button, "取消");
  window.Add<LabelModel>("标签1", "运行：勾选后，软件会自动演算对应的极限类型");
  window.Add<LabelModel>("标签2", "期数：当前值离极限值多少期时，软件自动预警本计划类型，并在推荐框中显示");
  window.Add<LabelModel>("标签3", "如果期数为空，将为软件默认值。填写的数值必须为整数！");
  return window;
}

void SetUpSettingsWindow(Desk& desk) {
  UiWindow& window = CreateSettingsWindow(desk.ui());
  window.Get<ButtonModel>(kSettingsOkButton).OnClick([&desk] { SaveSettings(desk); });
  window.Get<ButtonModel>(kSettingsCancelButton).OnClick([&desk] { CancelSettings(desk); });
  window.Get<GridModel>(kSettingsGrid).OnCurrentCell([&desk](int row, int column) {
    SelectSettingsCell(desk, row, column);
  });
  // The window lives for the whole run: closing it is cancelling it, so the main window
  // is never left disabled behind a closed dialog.
  window.Model().OnCloseRequest([&desk] {
    CancelSettings(desk);
    return false;
  });
  desk.ui().Window(kMainWindow).OnMenu("配置选项", [&desk] { OpenSettings(desk); });
  // Loading here applies the stored settings at startup, before the window is first opened.
  LoadSettings(desk);
}

void LoadSettings(Desk& desk) {
  const std::optional<IniFile> file = SettingsFile(desk);
  const std::string stored = file ? file->Read(kSettingsSection, kConfigureKey) : std::string();
  // An empty stored text gets a fresh file written; a nonempty but shorter one has just this key
  // overwritten with the default text.
  if (file && stored.empty()) {
    WriteFreshSettingsFile(file->Path(), desk.app.BuiltInDataStamp);
  } else if (file && stored.size() < kDefaultSettingsText.size()) {
    // An older, shorter text is replaced in the file; it still governs this run.
    file->Write(kSettingsSection, kConfigureKey, kDefaultSettingsText);
  }

  // The settings and the grid both take the text as read, not what was just written; without a
  // file both get an empty text.
  ApplySettingsText(stored, desk.settings, desk.distances);
  FillGrid(SettingsGrid(desk), SplitSettingsText(stored));

  const std::string links = file ? file->Read(kSettingsSection, kPartnerLinksKey) : std::string();
  // An empty key shows the links; only a stored value other than "1" hides them.
  const bool shown = links.empty() || links == "1";
  SettingsWindow(desk).Get<ButtonModel>(kPartnerLinksBox).SetChecked(shown);
  ShowPartnerLinks(desk, shown);
}

void SaveSettings(Desk& desk) {
  GridModel& grid = SettingsGrid(desk);
  if (const std::optional<int> entry = FirstInvalidDistance(grid)) {
    // The window stays open with the typed text, so that it can be corrected.
    desk.platform.ShowIconMessage("“" + kTypeNames[*entry] + "”" + kDistanceExpected, kSettingsTitle,
                                     MessageButtons::Ok, MessageIcon::Warning);
    // Returning before HideAndReturnToMain keeps the main window disabled behind the open dialog.
    return;
  }
  HideAndReturnToMain(desk);

  SettingsPairs pairs;
  for (int entry = 0; entry < kSettingsPairCount; ++entry) {
    const EntryCell cell = CellOfEntry(entry);
    if (entry == kHotNumbersEntry) SetTicked(grid, cell.row, cell.group.runColumn, true);
    pairs[entry].run = Ticked(grid, cell.row, cell.group.runColumn) ? "1" : "0";
    const std::string typed = Trim(grid.CellText(cell.row, cell.group.distanceColumn));
    if (!typed.empty()) {
      pairs[entry].distance = typed;
    } else if (entry < kAlertDistanceCount) {
      pairs[entry].distance = desk.settings.entries[entry].distance;  // keeps the previous distance
    }
  }

  const std::string text = JoinSettingsText(pairs);
  // Applied before writing, so the new settings hold for this run even when the write fails.
  ApplySettingsText(text, desk.settings, desk.distances);
  const std::optional<IniFile> file = SettingsFile(desk);
  // No file counts as written, so without a data folder no error message appears.
  bool written = !file || file->Write(kSettingsSection, kConfigureKey, text);

  const bool shown = SettingsWindow(desk).Get<ButtonModel>(kPartnerLinksBox).Checked();
  // The second write is evaluated before && written, so it runs even after the first one failed;
  // written stays true only if both succeeded.
  if (file) written = file->Write(kSettingsSection, kPartnerLinksKey, shown ? "1" : "0") && written;
  ShowPartnerLinks(desk, shown);
  if (!written) {
    // written can be false only when a file exists, so file->Path() is reached only with a file.
    desk.platform.ShowIconMessage(SettingsNotWrittenText(file->Path()), kSettingsTitle, MessageButtons::Ok,
                                     MessageIcon::Error);
  }
}

std::string SettingsNotWrittenText(const std::string& path) {
  return "配置无法保存：文件 " + path + " 无法写入，请检查数据文件夹的写入权限。\n新的配置只在本次运行中有效。";
}

void CancelSettings(Desk& desk) {
  HideAndReturnToMain(desk);
  // Reloading overwrites the grid's edits and the partner box with what is stored and re-applies
  // the stored settings.
  LoadSettings(desk);
}

void OpenSettings(Desk& desk) {
  WindowModel& window = SettingsWindow(desk).Model();
  // A second menu click while the window is shown stops here, so LoadSettings cannot wipe edits in
  // progress.
  if (window.Visible()) return;
  window.Show();
  MainWindowModel(desk).SetEnabled(false);
  LoadSettings(desk);
}

void ClickSettingsCheckBox(Desk& desk, int row, int column) {
  GridModel& grid = SettingsGrid(desk);
  for (const SettingsGroup& group : kGroups) {
    if (group.runColumn != column) continue;
    // Row 9 passes because it holds "全选"; clicks on the header or on the blank rows of shorter
    // groups are ignored.
    if (row < 1 || row > kSelectAllRow || grid.CellText(row, group.typeColumn).empty()) return;
    const bool ticked = !Ticked(grid, row, column);
    SetTicked(grid, row, column, ticked);
    // Toggling a single row leaves the "全选" box as it is; ticking "全选" gives every typed row of
    // the column its new state.
    if (row == kSelectAllRow) TickColumn(grid, group, ticked);
  }
}

void SelectSettingsCell(Desk& desk, int row, int column) {
  GridModel& grid = SettingsGrid(desk);
  std::string hint;
  if (row >= 1 && row <= 8 && (column == 1 || column == 4) && !grid.CellText(row, column).empty()) {
    // Column 1 rows 1–8 are entries 0–7 and column 4 rows 1–4 are entries 8–11: row 2 of column 4
    // gives entry 9.
    const int entry = column == 1 ? row - 1 : row + 7;
    if (entry < kAlertDistanceCount) {
      const SettingsEntry& setting = desk.settings.entries[entry];
      hint = "[" + setting.name + "]默认期数：" + setting.distance;
    }
  }
  // An empty hint clears the tooltip when a cell without one is selected.
  grid.SetToolTip(hint);
}

}  // namespace pk
