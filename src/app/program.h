#pragma once
// Everything one running program shares: the records, the lock, the window-control
// models, the platform, the main window's store connection and the statement log.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/job_runner.h"
#include "model/records.h"
#include "base/web_sources.h"

namespace pk {

class Platform;
class UiRegistry;
class DrawStore;
class DrawArchive;
class StatementLog;
class CompanionLibrary;
class ExtremesWorkshop;
struct AcquireView;

struct Program : Records {
  Program(Platform& platform, std::string home);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Platform& platform;
  std::string home;  // data folder: date.dat, UserDestop.ini, log/

  DrawLock drawLock;

  UiRegistry& ui() { return *ui_; }
  StatementLog& statements() { return *statements_; }
  // The companion library sim/libqelmora.so under the program folder, loaded on its first call.
  CompanionLibrary& companion() { return *companion_; }
  // The main window's acquisition controls (results box, status bar, countdown, ...).
  AcquireView& acquireView() { return *acquireView_; }
  // The extremes window's workshop, one for the run; ended (its jobs stopped and joined)
  // before the records it works on.
  ExtremesWorkshop& extremesWorkshop() { return *extremesWorkshop_; }
  // The main window's connection to the extremes store; null until start-up opened it.
  std::unique_ptr<DrawStore> store;
  // Every draw the program has learned (draws.db); null when the file could not be opened.
  std::unique_ptr<DrawArchive> archive;

  // Called before each step of an analysis pass with the step's module name (tests
  // and the CLI use it to see which module ran, in what order, with which flags).
  std::function<void(std::string_view module, PassMode mode)> passObserver;

  // The addresses of the web sources, read from UserDestop.ini at start (the demo points
  // them at its simulator).
  WebSources sources;
  // Whether the online bulletin's texts were read from a reachable page in this run.
  std::atomic<bool> bulletinTextsRead{false};
  // Set while a live feed step, or a pass after the bulletin catch-up, is started and has
  // not taken the draw lock yet; further ones are not started meanwhile.
  std::atomic<bool> feedStepWaiting{false};
  std::atomic<bool> passWaiting{false};
  // The day fetch in progress, for its cancel; read and written under `lock`.
  struct DayFetchRun {
    std::mutex lock;
    bool running = false;
    bool cancelled = false;
  } dayFetchRun;
  // The worker threads of the jobs (feed steps, passes after the bulletin feed, the day
  // fetch, the kill feed refresh); the destructor waits for all of them.
  JobRunner workers;

 private:
  std::unique_ptr<UiRegistry> ui_;
  std::unique_ptr<StatementLog> statements_;
  std::unique_ptr<CompanionLibrary> companion_;
  std::unique_ptr<ExtremesWorkshop> extremesWorkshop_;
  std::unique_ptr<AcquireView> acquireView_;
};

// Where the jobs of a program with this data folder log their errors (empty without one).
std::string JobErrorLogPath(const std::string& home);

}  // namespace pk
