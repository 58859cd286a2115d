/*
 * Builds the help window, connects its tree, its "刷新" item and the main window's "使用帮助" item, and
 * fills the tree from the application's help texts. Each topic string splits at "|" into a title
 * for the tree and a body for the text box. Readers take a copy of the topic list under
 * BulletinTextsLock, so a selection indexes into that snapshot. A refresh acts only while the tree
 * is empty: it reads the bulletin page, applies its texts, then fills the tree.
 */
#include "presenters/help_window.h"

#include <algorithm>

#include "acquire/online_bulletin.h"
#include "widgets/platform.h"
#include "presenters/desk.h"
#include "presenters/main_window_controls.h"
#include "widgets/ui_models.h"
#include "base/page_fetcher.h"
#include "base/text.h"

namespace pk {

namespace {

UiWindow& Help(Desk& desk) { return desk.ui().Window(kHelpWindow); }

// Title and body of a topic; a topic without "|" has an empty body.
std::vector<std::string> TopicParts(const std::string& topic) {
  std::vector<std::string> parts = Split(topic, "|");
  // Padding to at least two parts keeps [0] and [1] valid: "视频教程" alone gives {"视频教程", ""}, and
  // any part after a second "|" is kept but never read.
  parts.resize(std::max<size_t>(parts.size(), 2));
  return parts;
}

// A copy, so that a worker reading the bulletin cannot change the list under the reader.
std::vector<std::string> HelpTopics(const AppState& app) {
  std::lock_guard lock(app.BulletinTextsLock);
  return app.HelpTexts;
}

}  // namespace

UiWindow& CreateHelpWindow(UiRegistry& registry) {
  UiWindow& window = registry.AddWindow(kHelpWindow, "帮助");
  window.Add<TreeModel>(kHelpTree, "left");
  window.Add<RichEditModel>(kHelpText, "right").SetText(kHelpStartText);
  window.Add<TooltipModel>(kHelpHint);
  window.AddMenu({kHelpMenu, {kHelpRefreshItem}});
  return window;
}

void SetUpHelpWindow(Desk& desk) {
  UiWindow& window = CreateHelpWindow(desk.ui());
  window.Get<TreeModel>(kHelpTree).OnSelect([&desk](int item) { SelectHelpTopic(desk, item); });
  window.OnMenu(kHelpRefreshItem, [&desk] { RefreshHelp(desk); });
  desk.ui().Window(kMainWindow).OnMenu("使用帮助", [&desk] { ShowHelpWindow(desk); });
}

void ShowHelpWindow(Desk& desk) {
  UiWindow& window = Help(desk);
  if (window.Model().Visible()) {
    window.Model().BringToFront();
    return;
  }
  // The tree is cleared first because FillHelpTopics only appends, so showing the window again
  // would otherwise list every topic twice.
  window.Get<TreeModel>(kHelpTree).Clear();
  window.Get<RichEditModel>(kHelpText).SetText(kHelpStartText);
  window.Get<TooltipModel>(kHelpHint).SetHint(kHelpTree, "");
  FillHelpTopics(desk);
  window.Model().Show(false);
}

void FillHelpTopics(Desk& desk) {
  TreeModel& tree = Help(desk).Get<TreeModel>(kHelpTree);
  for (const std::string& topic : HelpTopics(desk.app)) tree.AddItem(TopicParts(topic)[0]);
}

void SelectHelpTopic(Desk& desk, int item) {
  UiWindow& window = Help(desk);
  TreeModel& tree = window.Get<TreeModel>(kHelpTree);
  window.Get<TooltipModel>(kHelpHint).SetHint(kHelpTree, tree.ItemText(item));
  const std::vector<std::string> topics = HelpTopics(desk.app);
  // An index outside the snapshot, such as -1 with nothing selected or a list that shrank after a
  // refresh, gives an empty body instead of reading out of range.
  const std::string body = item >= 0 && item < static_cast<int>(topics.size()) ? TopicParts(topics[item])[1] : "";
  window.Get<RichEditModel>(kHelpText).SetText(body);
}

void ClickHelpText(Desk& desk) {
  UiWindow& window = Help(desk);
  const TreeModel& tree = window.Get<TreeModel>(kHelpTree);
  // The body is opened as a web address only when the selected title is exactly "视频教程".
  if (tree.ItemText(tree.SelectedItem()) == "视频教程")
    desk.platform.OpenWebAddress(window.Get<RichEditModel>(kHelpText).Text());
}

bool HelpRefreshOffered(Desk& desk) { return Help(desk).Get<TreeModel>(kHelpTree).Items().empty(); }

void RefreshHelp(Desk& desk) {
  if (!HelpRefreshOffered(desk)) return;  // the item is hidden while topics are shown
  const std::string page = PlainHttpRead(desk.sources.onlineBulletin);
  if (page.empty()) return;  // an unreadable page keeps what was read before
  ApplyBulletinTexts(desk.app, ReadBulletinTexts(page), true);
  // This fills without clearing, which works only because the check at the top returned unless the
  // tree was empty.
  FillHelpTopics(desk);
}

}  // namespace pk
