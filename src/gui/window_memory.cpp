/*
 * Keeps the main window's left, top, width, height and the open page of kMainTabControl as numbers
 * under kWindowSection of the settings file in program.home. Restoring reads each key, drops
 * absent or implausible values and writes the rest into the window and tab models; remembering
 * writes the models back. Restoring sets the size before judging the place, because the place
 * check uses the model's width, so a restored width already counts there.
 */
#include "gui/window_memory.h"

#include <optional>

#include "widgets/platform.h"
#include "app/program.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_models.h"
#include "base/ini.h"
#include "base/numbers.h"
#include "settings/settings_file.h"

namespace pk {

namespace {

constexpr const char* kLeftKey = "Left";
constexpr const char* kTopKey = "Top";
constexpr const char* kWidthKey = "Width";
constexpr const char* kHeightKey = "Height";
constexpr const char* kTabKey = "Tab";
// A remembered place keeps at least this much of the window on the screen.
constexpr int kInSight = 80;

// An absent key reads as empty text and gives nothing; values beyond a million either way are
// dropped so the cast to int stays in range, and a fraction is cut toward zero, so 1280.7 gives
// 1280.
std::optional<int> ReadInt(const IniFile& ini, const char* key) {
  const std::string text = ini.Read(kWindowSection, key);
  if (text.empty()) return std::nullopt;
  const double value = TextToNumber(text);
  if (value < -1e6 || value > 1e6) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

void RestoreMainWindowPlace(Program& program) {
  const IniFile ini(SettingsFilePath(program.home));
  UiWindow& main = program.ui().Window(kMainWindow);
  WindowModel& model = main.Model();
  const auto width = ReadInt(ini, kWidthKey);
  const auto height = ReadInt(ini, kHeightKey);
  const ScreenSize screen = program.platform.Screen();
    // The layouts keep the window from getting smaller than its controls need.
  if (width && height && *width > 0 && *height > 0 && *width <= screen.width * 2 && *height <= screen.height * 2) {
    model.SetWidth(*width);
    model.SetHeight(*height);
  }
  const auto left = ReadInt(ini, kLeftKey);
  const auto top = ReadInt(ini, kTopKey);
  // With a 1920 by 1080 screen and an 800-wide window, left must lie between -720 and 1840 and top
  // between 0 and 1000, so at least 80 pixels of the window stay on the screen.
  if (left && top && *left + kInSight <= screen.width && *top + kInSight <= screen.height &&
      *left + model.Width() >= kInSight && *top >= 0) {
    model.SetLeft(*left);
    model.SetTop(*top);
  }
  auto& tabs = main.Get<TabModel>(kMainTabControl);
  const auto tab = ReadInt(ini, kTabKey);
  if (tab && *tab >= 0 && *tab < static_cast<int>(tabs.Tabs().size())) tabs.SetCurrentTab(*tab);
}

void RememberMainWindowPlace(Program& program) {
  const IniFile ini(SettingsFilePath(program.home));
  UiWindow& main = program.ui().Window(kMainWindow);
  const WindowModel& model = main.Model();
  // A window never shown has nothing of the user's to remember.
  if (model.Width() <= 0 || model.Height() <= 0) return;
  ini.Write(kWindowSection, kLeftKey, std::to_string(model.Left()));
  ini.Write(kWindowSection, kTopKey, std::to_string(model.Top()));
  ini.Write(kWindowSection, kWidthKey, std::to_string(model.Width()));
  ini.Write(kWindowSection, kHeightKey, std::to_string(model.Height()));
  ini.Write(kWindowSection, kTabKey, std::to_string(main.Get<TabModel>(kMainTabControl).CurrentTab()));
}

}  // namespace pk
