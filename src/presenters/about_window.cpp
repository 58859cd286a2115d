/*
 * Builds the about window with its name, version and description labels and its close button.
 * SetUpAboutWindow must run before ShowAboutWindow, because showing looks the window up by
 * kAboutWindow in the desk's registry.
 */
#include "presenters/about_window.h"

#include "presenters/desk.h"
#include "widgets/ui_models.h"
#include "base/version.h"

namespace pk {

namespace {

constexpr const char* kVersionLabel = "标签_版本";
constexpr const char* kVersionPrefix = "版本：";

}  // namespace

UiWindow& CreateAboutWindow(UiRegistry& registry) {
  UiWindow& window = registry.AddWindow(kAboutWindow, kAboutCaption);
  window.Model().SetWidth(300);
  window.Model().SetHeight(170);
  window.Add<LabelModel>("标签_名称", "岚驰PK10演算工具", "about");
  window.Add<LabelModel>(kVersionLabel, kVersionPrefix + ProgramVersionText(), "about");
  window.Add<LabelModel>("标签_说明", "PK10开奖数据的获取、遗漏统计、极限预警与计划演算工具。", "about");
  window.Add<ButtonModel>(kAboutCloseButton, ControlKind::Button, "确定", "about");
  return window;
}

void SetUpAboutWindow(Desk& desk) {
  UiWindow& window = CreateAboutWindow(desk.ui());
  WindowModel& model = window.Model();
  // The click handler captures the window model by reference, so the model must live as long as
  // the button. A click hides the same window that ShowAboutWindow shows.
  window.Get<ButtonModel>(kAboutCloseButton).OnClick([&model] { model.SetVisible(false); });
}

void ShowAboutWindow(Desk& desk) {
  UiWindow& window = desk.ui().Window(kAboutWindow);
  // The label was filled from ProgramVersionText at creation; each showing overwrites it with
  // desk.app.ProgramVersion.
  window.Get<LabelModel>(kVersionLabel).SetText(kVersionPrefix + desk.app.ProgramVersion);
  window.Model().Show(true);
}

}  // namespace pk
