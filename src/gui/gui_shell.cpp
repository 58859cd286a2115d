/*
 * Keeps one WindowView per registry window, keyed by name. Views are made in the constructor and
 * otherwise on demand by View, which the change dispatcher reaches through Refresh; each dialog is
 * owned by the main window's view.
 */
#include "gui/gui_shell.h"

#include <iterator>

#include "presenters/main_window_controls.h"
#include "gui/program_windows.h"

namespace pk {

GuiShell::GuiShell(UiRegistry& registry)
    : registry_(registry), dispatcher_(registry, [this](const std::string& window, const std::string& control) {
        Refresh(window, control);
      }) {
  for (UiWindow* window : registry_.Windows()) View(window->Name());
}

GuiShell::~GuiShell() {
  // The dialogs go before the window they belong to.
  for (auto it = views_.begin(); it != views_.end();) it = it->first == kMainWindow ? std::next(it) : views_.erase(it);
}

WindowView* GuiShell::View(const std::string& window) {
  auto found = views_.find(window);
  if (found != views_.end()) return found->second.get();
  // An unknown name makes nothing and returns null, so a change to it is dropped in Refresh.
  if (!registry_.HasWindow(window)) return nullptr;
  auto view = std::make_unique<WindowView>(registry_.Window(window), ProgramWindowHints(window));
  WindowView* made = view.get();
  views_.emplace(window, std::move(view));
  // Every other window is a dialog of the main window.
  if (window == kMainWindow) {
    made->KeepUserSize(true);
  } else if (WindowView* main = View(kMainWindow)) {
    made->SetOwner(main);
  }
  return made;
}

void GuiShell::Refresh(const std::string& window, const std::string& control) {
  if (WindowView* view = View(window)) view->Refresh(control);
}

}  // namespace pk
