/*
 * Reads the bulletin page, taking for each marker the text up to the next "]" and splitting the
 * lists and help topics. ApplyBulletinTexts stores the results under the bulletin lock.
 * FetchBulletin stores texts only until one read has succeeded, and always returns the server
 * date. CheckForUpdate compares the page's version with the program's and builds the message.
 */
#include "acquire/online_bulletin.h"

#include "acquire/web_answer.h"
#include "base/page_fetcher.h"
#include "base/text.h"
#include "base/time.h"

namespace pk {

namespace {

std::string Entry(std::string_view page, std::string_view marker) { return TextBetween(page, marker, "]"); }

std::string NotesText(const std::vector<std::string>& notes) {
  std::string text;
  // Each note ends with "；" and a line break, so the message box shows one note per line.
  for (const std::string& note : notes) text += note + "；\r\n";
  return text;
}

}  // namespace

void ApplyBulletinTexts(AppState& app, BulletinTexts texts, bool withHelpTexts) {
  std::lock_guard lock(app.BulletinTextsLock);
  app.LatestVersion = std::move(texts.latestVersion);
  app.DownloadUrl = std::move(texts.downloadUrl);
  app.UpdateNotes = std::move(texts.updateNotes);
  app.Tips = std::move(texts.tips);
  if (withHelpTexts) app.HelpTexts = std::move(texts.helpTexts);
}

// The ASCII ";" is replaced first so that a single split handles both separators.
std::vector<std::string> SplitBulletinList(std::string_view value) { return Split(ReplaceAll(value, ";", "；"), "；"); }

// Example: "a\b||c" gives "a\r\nb" and "c".
std::vector<std::string> SplitHelpTexts(std::string_view value) { return Split(ReplaceAll(value, "\\", "\r\n"), "||"); }

BulletinTexts ReadBulletinTexts(std::string_view page) {
  BulletinTexts texts;
  texts.latestVersion = Entry(page, "最新版本-[");
  texts.downloadUrl = Entry(page, "下载地址-[");
  texts.updateNotes = SplitBulletinList(Entry(page, "更新内容-["));
  texts.tips = SplitBulletinList(Entry(page, "温馨提示-["));
  texts.helpTexts = SplitHelpTexts(Entry(page, "帮助说明-["));
  return texts;
}

std::string FetchBulletin(AppState& app, std::atomic<bool>& textsRead, const std::string& address) {
  std::string headers;
  std::string page = FetchPage(address, &headers);
  page = UsableBody(std::move(page), headers);
  // An empty page, such as one after an error status, leaves textsRead unset, so the next call
  // tries again.
  if (!page.empty() && !textsRead) {
    ApplyBulletinTexts(app, ReadBulletinTexts(page), true);
    textsRead = true;
  }
  // Parsed even when the page was empty, since the headers may still carry a date.
  return ParseHttpDate(app.Clock, HeaderDateText(headers));
}

UpdateCheck CheckForUpdate(AppState& app, const std::string& address) {
  const std::string page = PlainHttpRead(address);
  BulletinTexts texts = ReadBulletinTexts(page);
  UpdateCheck check;
  if (texts.latestVersion.empty()) {
    // An unreadable page is no news of a version: offering the download here would end
    // the program for nothing.
    check.message = "无法获取最新版本信息，请稍后再试！";
    return check;
  }
  // What the answer shows is the page just read, whatever a worker takes in meanwhile.
  const std::string latest = texts.latestVersion;
  const std::string notes = NotesText(texts.updateNotes);
  check.downloadUrl = texts.downloadUrl;
  ApplyBulletinTexts(app, std::move(texts), false);
  // Any difference that is not just letter case counts as Newer; versions are not ordered.
  if (!EqualsIgnoreCase(latest, app.ProgramVersion)) {
    check.outcome = UpdateCheck::Outcome::Newer;
    check.message = "最新版本：" + latest + "\r\n\r\n" + notes;
  } else {
    check.outcome = UpdateCheck::Outcome::Current;
    check.message = "已是最新版本，无需更新！\r\n\r\n" + notes;
  }
  return check;
}

}  // namespace pk
