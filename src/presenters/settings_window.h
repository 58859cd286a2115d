#pragma once
// The settings window "配置选项": the grid "高级表格1" with the run flags and warning
// distances of three groups of analysis types, the partner-link box and the buttons.
//
// The grid's check boxes are cells of the run columns 0, 3 and 6 holding "1" (ticked)
// or "0" (unticked): rows 1..8 where the row has a type, and row 9 ("全选"). The Qt
// layer shows them as check boxes and calls ClickSettingsCheckBox when one is clicked;
// it asks SettingsCellEditable before it lets a cell be edited.
#include <string>

#include "widgets/ui_registry.h"

namespace pk {

struct Desk;

inline constexpr const char* kSettingsWindow = "SettingsWindow";
inline constexpr const char* kSettingsTitle = "配置选项";
// Said after the quoted type name of a distance that is no whole number.
inline constexpr const char* kDistanceExpected = "的期数必须是不小于0的整数（例如 7），或留空保持原值！";
inline constexpr const char* kSettingsGrid = "高级表格1";
inline constexpr const char* kPartnerLinksBox = "选择框_友情链接";
inline constexpr const char* kSettingsOkButton = "按钮_配置确定";
inline constexpr const char* kSettingsCancelButton = "按钮_配置取消";
inline constexpr const char* kTicked = "1";
inline constexpr const char* kUnticked = "0";
constexpr int kSelectAllRow = 9;

// The window and its controls, hidden, with the type names, "全选" rows and hints.
UiWindow& CreateSettingsWindow(UiRegistry& registry);

// Creates the window, connects its buttons, grid and close box and the main window's
// menu item "配置选项", and loads the settings.
void SetUpSettingsWindow(Desk& desk);

// Reads the file into the settings, the warning distances and the window (writing a
// fresh file, or the default text, where the stored one is missing or too short) and
// sets the main window's width. Without a data folder no file is touched.
void LoadSettings(Desk& desk);

// "确定": hides the window, writes the grid into the settings and the file. A distance
// that is not a whole number is refused with a message naming its type: the window stays
// open and nothing is saved. A file that cannot be written is said; the settings then
// hold for this run only.
void SaveSettings(Desk& desk);

// The message of a settings file that could not be written.
std::string SettingsNotWrittenText(const std::string& path);

// "取消" and the close box: hides the window and reloads, discarding the edits.
void CancelSettings(Desk& desk);

// The main window's menu item: shows the window, disables the main window, reloads.
void OpenSettings(Desk& desk);

// The user clicked the check box of a run column cell: it toggles; in the "全选" row it
// ticks or unticks the whole column.
void ClickSettingsCheckBox(Desk& desk, int row, int column);

// The user selected a cell: a type cell of the first two groups shows its entry's name
// and current distance as the grid's hint.
void SelectSettingsCell(Desk& desk, int row, int column);

// Every cell but the header row and the type columns 1, 4 and 7 may be edited.
bool SettingsCellEditable(int row, int column);

}  // namespace pk
