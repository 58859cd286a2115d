#pragma once
// DrawLock taken by a workshop job so that a stop request still ends a job that waits
// for it.
#include <chrono>
#include <stop_token>
#include <thread>

#include "model/records.h"

namespace pk {

class StoppableDrawLock {
 public:
  StoppableDrawLock(DrawLock& lock, std::stop_token stop) : lock_(lock) {
    for (;;) {
      if (stop.stop_requested()) return;
      if (lock_.try_lock()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    held_ = true;
  }
  ~StoppableDrawLock() {
    if (held_) lock_.unlock();
  }
  StoppableDrawLock(const StoppableDrawLock&) = delete;
  StoppableDrawLock& operator=(const StoppableDrawLock&) = delete;
  bool Held() const { return held_; }

 private:
  DrawLock& lock_;
  bool held_ = false;
};

}  // namespace pk
