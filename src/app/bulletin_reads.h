#pragma once
// The online bulletin in a program: start-up's reads, the read when automatic mode starts,
// and the update check "检查更新".
#include "acquire/online_bulletin.h"
#include "app/program.h"

namespace pk {

// Reads the program's online bulletin (texts once, the server clock every time); returns
// the server date, empty when the answer had none.
std::string FetchBulletin(Program& program);

// "检查更新": compares the latest version with the program's, ignoring letter case, and
// offers the download, which ends the program. A page that cannot be read, or holds no
// version, is reported as such and changes nothing.
void CheckForUpdate(Program& program);

// Start-up's two reads of the bulletin page, as a job for a worker so that the main window
// never waits for a slow or hanging source: the texts and the server clock, then the
// server date for "日期框" (unless the user has written a date there meanwhile).
void ReadStartUpBulletin(Program& program);

// Connects the main window's menu item "检查更新".
void SetUpUpdateCheck(Program& program);

}  // namespace pk
