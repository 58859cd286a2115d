#include "acquire/online_bulletin.h"

#include "acquire/web_answer.h"
#include "widgets/platform.h"
#include "widgets/ui_models.h"
#include "base/page_fetcher.h"
#include "base/text.h"
#include "base/time.h"

namespace pk {

namespace {

std::string Entry(std::string_view page, std::string_view marker) { return TextBetween(page, marker, "]"); }

std::string NotesText(const std::vector<std::string>& notes) {
  std::string text;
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

std::vector<std::string> SplitBulletinList(std::string_view value) { return Split(ReplaceAll(value, ";", "；"), "；"); }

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

std::string FetchBulletin(Program& program) {
  std::string headers;
  std::string page = FetchPage(program.sources.onlineBulletin, &headers);
  page = UsableBody(std::move(page), headers);
  if (!page.empty() && !program.bulletinTextsRead) {
    ApplyBulletinTexts(program.app, ReadBulletinTexts(page), true);
    program.bulletinTextsRead = true;
  }
  return ParseHttpDate(program.app.Clock, HeaderDateText(headers));
}

void CheckForUpdate(Program& program) {
  const std::string page = PlainHttpRead(program.sources.onlineBulletin);
  BulletinTexts texts = ReadBulletinTexts(page);
  if (texts.latestVersion.empty()) {
    // An unreadable page is no news of a version: offering the download here would end
    // the program for nothing.
    program.platform.ShowMessage("无法获取最新版本信息，请稍后再试！", "提示", MessageButtons::Ok);
    return;
  }
  // What the answer shows is the page just read, whatever a worker takes in meanwhile.
  const std::string latest = texts.latestVersion;
  const std::string download = texts.downloadUrl;
  const std::string notes = NotesText(texts.updateNotes);
  ApplyBulletinTexts(program.app, std::move(texts), false);
  if (!EqualsIgnoreCase(latest, program.app.ProgramVersion)) {
    const std::string text = "最新版本：" + latest + "\r\n\r\n" + notes;
    if (program.platform.ShowMessage(text, "是否更新", MessageButtons::YesNo) == MessageAnswer::Yes) {
      program.ui().Window("MainWindow").Get<TrayIconModel>("托盘图标").Remove();
      program.platform.OpenWebAddress(download);
      program.platform.EndProgram();
    }
  } else {
    program.platform.ShowMessage("已是最新版本，无需更新！\r\n\r\n" + notes, "提示", MessageButtons::Ok);
  }
}

void ReadStartUpBulletin(Program& program) {
  FetchBulletin(program);
  const std::string date = FetchBulletin(program);
  EditModel& dateBox = program.ui().Window("MainWindow").Get<EditModel>("日期框");
  if (dateBox.Text().empty()) dateBox.SetText(date);
}

void SetUpUpdateCheck(Program& program) {
  program.ui().Window("MainWindow").OnMenu("检查更新", [&program] { CheckForUpdate(program); });
}

}  // namespace pk
