#pragma once
// What the window controllers share with the rest of a running program: the records, the
// platform, the window-control models, the data folder and its web sources, the statement
// log, the companion library, the draw archive, the draw lock and the job runner. The
// Program, the composition root, is a Desk with the acquisition's state and the main
// window's store connection added.
#include <memory>
#include <string>

#include "base/job_runner.h"
#include "base/web_sources.h"
#include "model/records.h"

namespace pk {

class Platform;
class UiRegistry;
class StatementLog;
class CompanionLibrary;
class DrawArchive;

struct Desk : Records {
  Desk(Platform& platform, std::string home);
  ~Desk();
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;

  Platform& platform;
  std::string home;  // data folder: date.dat, UserDestop.ini, log/

  DrawLock drawLock;

  UiRegistry& ui() { return *ui_; }
  StatementLog& statements() { return *statements_; }
  // The companion library sim/libqelmora.so under the program folder, loaded on its first call.
  CompanionLibrary& companion() { return *companion_; }
  // Every draw the program has learned (draws.db); null when the file could not be opened.
  std::unique_ptr<DrawArchive> archive;

  // The addresses of the web sources, read from UserDestop.ini at start (the demo points
  // them at its simulator).
  WebSources sources;
  // The worker threads of the jobs (feed steps, passes after the bulletin feed, the day
  // fetch, the kill feed refresh); the owner waits for all of them before the records go.
  JobRunner workers;

 private:
  std::unique_ptr<UiRegistry> ui_;
  std::unique_ptr<StatementLog> statements_;
  std::unique_ptr<CompanionLibrary> companion_;
};

// Where the jobs of a program with this data folder log their errors (empty without one).
std::string JobErrorLogPath(const std::string& home);

}  // namespace pk
