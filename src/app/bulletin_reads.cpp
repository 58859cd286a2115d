/*
 * Connects the program to the online bulletin. Thin wrappers pass the program's state and bulletin
 * address to the reader, and the update check either offers a download or reports what it found.
 */
#include "app/bulletin_reads.h"

#include "presenters/acquire_view.h"
#include "widgets/platform.h"

namespace pk {

std::string FetchBulletin(Program& program) {
  return FetchBulletin(program.app, program.bulletinTextsRead, program.sources.onlineBulletin);
}

void CheckForUpdate(Program& program) {
  const UpdateCheck check = CheckForUpdate(program.app, program.sources.onlineBulletin);
  switch (check.outcome) {
    case UpdateCheck::Outcome::Newer:
      // Only Yes ends the program, after removing the tray icon and opening the download address;
      // No leaves everything as it was.
      if (program.platform.ShowMessage(check.message, "是否更新", MessageButtons::YesNo) == MessageAnswer::Yes) {
        program.acquireView().trayIcon.Remove();
        program.platform.OpenWebAddress(check.downloadUrl);
        program.platform.EndProgram();
      }
      return;
    case UpdateCheck::Outcome::Unreadable:
    case UpdateCheck::Outcome::Current:
      program.platform.ShowMessage(check.message, "提示", MessageButtons::Ok);
      return;
  }
}

void ReadStartUpBulletin(Program& program) {
  // The first read's result is discarded; only the second read's date can fill an empty date box.
  FetchBulletin(program);
  const std::string date = FetchBulletin(program);
  EditModel& dateBox = program.acquireView().dateBox;
  if (dateBox.Text().empty()) dateBox.SetText(date);
}

void SetUpUpdateCheck(Program& program) {
  program.acquireView().main.OnMenu("检查更新", [&program] { CheckForUpdate(program); });
}

}  // namespace pk
