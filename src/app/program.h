#pragma once
// The composition root: one running program, the desk its window controllers share plus
// the acquisition's state and the main window's store connection.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "presenters/desk.h"

namespace pk {

class DrawStore;
class ExtremesWorkshop;
struct AcquireView;

struct Program : Desk {
  Program(Platform& platform, std::string home);
  ~Program();

  // The main window's acquisition controls (results box, status bar, countdown, ...).
  AcquireView& acquireView() { return *acquireView_; }
  // The extremes window's workshop, one for the run; ended (its jobs stopped and joined)
  // before the records it works on.
  ExtremesWorkshop& extremesWorkshop() { return *extremesWorkshop_; }
  // The main window's connection to the extremes store; null until start-up opened it.
  std::unique_ptr<DrawStore> store;

  // Called before each step of an analysis pass with the step's module name (tests
  // and the CLI use it to see which module ran, in what order, with which flags).
  std::function<void(std::string_view module, PassMode mode)> passObserver;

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

 private:
  std::unique_ptr<ExtremesWorkshop> extremesWorkshop_;
  std::unique_ptr<AcquireView> acquireView_;
};

}  // namespace pk
