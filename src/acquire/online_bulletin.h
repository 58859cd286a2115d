#pragma once
// The makers' online bulletin: the latest version, the download address, the update
// notes, the tips of the status bar and the help topics, each between fixed markers.
// Read at start-up (which also sets the server clock), when automatic mode starts, by
// the update check and by the help window's refresh.
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace pk {

struct BulletinTexts {
  std::string latestVersion;
  std::string downloadUrl;
  std::vector<std::string> updateNotes;
  std::vector<std::string> tips;
  std::vector<std::string> helpTexts;  // "title|body" per topic
};

// Items separated by ";" or "；".
std::vector<std::string> SplitBulletinList(std::string_view value);
// Topics separated by "||"; every "\" stands for a line break ("\r\n").
std::vector<std::string> SplitHelpTexts(std::string_view value);
// The five entries of a bulletin page; a missing entry gives an empty value.
BulletinTexts ReadBulletinTexts(std::string_view page);

// Takes the texts of a read page into the application state, under its bulletin lock; the
// help topics only when withHelpTexts (the update check keeps the topics shown).
void ApplyBulletinTexts(AppState& app, BulletinTexts texts, bool withHelpTexts);

// Reads the bulletin page at `address`: its texts into the application state until one
// call has read them from a reachable page (`textsRead`), and the server clock from the
// "Date:" header. Returns the server date ("2015-04-05"), empty when the answer had no
// usable date.
std::string FetchBulletin(AppState& app, std::atomic<bool>& textsRead, const std::string& address);

// "检查更新" as read from the page at `address`: what to tell the user and, when a newer
// version is out, where to download it. A page that cannot be read, or holds no version,
// is told as such and changes nothing; otherwise the texts (not the help topics) are
// taken into the application state.
struct UpdateCheck {
  enum class Outcome { Unreadable, Newer, Current } outcome = Outcome::Unreadable;
  std::string message;      // the message box's text
  std::string downloadUrl;  // with Newer
};
UpdateCheck CheckForUpdate(AppState& app, const std::string& address);

}  // namespace pk
