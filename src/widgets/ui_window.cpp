/*
 * Keeps a window's controls and menus under a shared mutex: reads take it shared and additions
 * take it exclusively. Each adopted control, and the window model, gets a change hook that calls
 * notify_ with the control's name, or with an empty name for the window itself. Menu handlers are
 * copied out under the lock and run after it is released.
 */
#include "widgets/ui_window.h"

#include <mutex>

namespace pk {

UiWindow::UiWindow(std::string name, std::string caption, Notify notify)
    : name_(std::move(name)), notify_(std::move(notify)), model_(std::make_unique<WindowModel>(name_, std::move(caption))) {
  model_->SetChangeHook([this] {
    if (notify_) notify_(std::string());
  });
}

Control& UiWindow::Find(std::string_view name) const {
  std::shared_lock lock(mutex_);
  auto it = by_name_.find(name);
  if (it == by_name_.end())
    throw std::logic_error("window \"" + name_ + "\" has no control \"" + std::string(name) + "\"");
  return *it->second;
}

bool UiWindow::Has(std::string_view name) const {
  std::shared_lock lock(mutex_);
  return by_name_.find(name) != by_name_.end();
}

std::vector<Control*> UiWindow::Controls() const {
  std::shared_lock lock(mutex_);
  std::vector<Control*> result;
  result.reserve(controls_.size());
  for (const auto& control : controls_) result.push_back(control.get());
  return result;
}

void UiWindow::Adopt(std::unique_ptr<Control> control) {
  // The reference stays valid after the move below, because moving the unique_ptr transfers
  // ownership without moving the control.
  const std::string& name = control->Name();
  std::unique_lock lock(mutex_);
  // A control that takes the window's own name is refused, as is a duplicate.
  if (by_name_.count(name) != 0 || name == name_)
    throw std::logic_error("window \"" + name_ + "\" already has a control \"" + name + "\"");
  control->SetChangeHook([this, name] {
    if (notify_) notify_(name);
  });
  by_name_.emplace(name, control.get());
  controls_.push_back(std::move(control));
}

void UiWindow::AddMenu(MenuDescription menu) {
  {
    std::unique_lock lock(mutex_);
    menus_.push_back(std::move(menu));
  }
  // Notifying after the lock is released means a listener that reads Menus on this thread does not
  // lock mutex_ while it is still held.
  if (notify_) notify_(std::string());
}

std::vector<MenuDescription> UiWindow::Menus() const {
  std::shared_lock lock(mutex_);
  return menus_;
}

void UiWindow::OnMenu(const std::string& item, MenuHandler handler) {
  std::unique_lock lock(mutex_);
  menu_handlers_[item] = std::move(handler);
}

bool UiWindow::ChooseMenu(const std::string& item) const {
  MenuHandler handler;
  {
    std::shared_lock lock(mutex_);
    auto it = menu_handlers_.find(item);
    if (it == menu_handlers_.end() || !it->second) return false;
    handler = it->second;
  }
  // The handler runs outside the lock, so it may add menus or controls to this window.
  handler();
  return true;
}

}  // namespace pk
