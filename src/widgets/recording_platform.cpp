/*
 * Answers Platform requests from queues and fixed settings and records each request, all under one
 * mutex so threads may call it at once. Answers come from the front of their queue, one per
 * question, and the record getters return copies in the order the requests arrived.
 */
#include "widgets/recording_platform.h"

namespace pk {

void RecordingPlatform::QueueAnswer(MessageAnswer answer) {
  std::lock_guard lock(mutex_);
  answers_.push_back(answer);
}

void RecordingPlatform::QueueSavePath(std::optional<std::string> path) {
  std::lock_guard lock(mutex_);
  savePaths_.push_back(std::move(path));
}

void RecordingPlatform::SetProcessNames(std::vector<std::string> names) {
  std::lock_guard lock(mutex_);
  processNames_ = std::move(names);
}

void RecordingPlatform::SetScreen(ScreenSize size) {
  std::lock_guard lock(mutex_);
  screen_ = size;
}

void RecordingPlatform::SetComputerClock(DateTime t) {
  std::lock_guard lock(mutex_);
  clock_ = t;
}

void RecordingPlatform::SetSystemTray(bool present) {
  std::lock_guard lock(mutex_);
  systemTray_ = present;
}

bool RecordingPlatform::HasSystemTray() {
  std::lock_guard lock(mutex_);
  return systemTray_;
}

MessageAnswer RecordingPlatform::ShowMessage(const std::string& text, const std::string& title,
                                             MessageButtons buttons) {
  // Routed through ShowIconMessage so every message, with or without an icon, lands in the same
  // record.
  return ShowIconMessage(text, title, buttons, MessageIcon::None);
}

MessageAnswer RecordingPlatform::ShowIconMessage(const std::string& text, const std::string& title,
                                                 MessageButtons buttons, MessageIcon icon) {
  std::lock_guard lock(mutex_);
  messages_.push_back({text, title, buttons, icon});
  // An Ok-only box needs no choice, so it answers Ok without consuming a queued answer; only
  // Yes/No questions take one, and with none queued they get No.
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  if (answers_.empty()) return MessageAnswer::No;
  MessageAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::optional<std::string> RecordingPlatform::AskSavePath(const SaveDialogRequest& request) {
  std::lock_guard lock(mutex_);
  saveRequests_.push_back(request);
  // An empty queue cancels the dialog; a queued nullopt cancels it too but uses up its place.
  if (savePaths_.empty()) return std::nullopt;
  auto path = savePaths_.front();
  savePaths_.pop_front();
  return path;
}

void RecordingPlatform::OpenWebAddress(const std::string& url) {
  std::lock_guard lock(mutex_);
  opened_.push_back(url);
}

// Shutting down and ending the program are only counted, so tests can check that they were asked
// for.
void RecordingPlatform::ShutDownComputer() {
  std::lock_guard lock(mutex_);
  ++shutDowns_;
}

void RecordingPlatform::EndProgram() {
  std::lock_guard lock(mutex_);
  ++ends_;
}

ScreenSize RecordingPlatform::Screen() {
  std::lock_guard lock(mutex_);
  return screen_;
}

DateTime RecordingPlatform::ComputerClock() {
  std::lock_guard lock(mutex_);
  // A clock set with SetComputerClock stays fixed; without one, ComputerTimeUtc8() supplies the
  // time.
  return clock_ ? *clock_ : ComputerTimeUtc8();
}

std::vector<std::string> RecordingPlatform::ProcessNames() {
  std::lock_guard lock(mutex_);
  return processNames_;
}

std::vector<RecordingPlatform::Message> RecordingPlatform::Messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

std::vector<SaveDialogRequest> RecordingPlatform::SaveRequests() const {
  std::lock_guard lock(mutex_);
  return saveRequests_;
}

std::vector<std::string> RecordingPlatform::OpenedAddresses() const {
  std::lock_guard lock(mutex_);
  return opened_;
}

int RecordingPlatform::ShutDownRequests() const {
  std::lock_guard lock(mutex_);
  return shutDowns_;
}

int RecordingPlatform::EndRequests() const {
  std::lock_guard lock(mutex_);
  return ends_;
}

}  // namespace pk
