/*
 * Runs each job on its own std::jthread, held in a list entry. Each entry's finished flag, like
 * the list itself, is guarded by one mutex. A job's last act is to set its flag and notify. Later
 * starts and WaitIdle then move finished entries out under the lock and join them outside it.
 * Errors thrown by a job go to the sink, which is copied under the lock so it may be swapped while
 * jobs run.
 */
#include "base/job_runner.h"

#include <chrono>
#include <exception>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>

namespace pk {

JobRunner::JobRunner(ErrorSink onError) : onError_(std::move(onError)) {}

JobRunner::~JobRunner() { WaitIdle(); }

void JobRunner::SetErrorSink(ErrorSink onError) {
  std::lock_guard lock(mutex_);
  onError_ = std::move(onError);
}

void JobRunner::Report(const std::string& what) {
  ErrorSink sink;
  {
    std::lock_guard lock(mutex_);
    // Calling the sink outside the lock lets it take as long as it needs, or call SetErrorSink,
    // without holding up other jobs.
    sink = onError_;
  }
  if (!sink) {
    std::cerr << "pkcalc: a background job failed: " << what << '\n';
    return;
  }
  try {
    sink(what);
  } catch (...) {
    std::cerr << "pkcalc: a background job failed: " << what << '\n';
  }
}

void JobRunner::Start(std::function<void()> job) {
  Start([job = std::move(job)](std::stop_token) { job(); });
}

void JobRunner::Start(std::function<void(std::stop_token)> job) {
  JoinFinished();
  std::lock_guard lock(mutex_);
  // A list entry never moves, so the thread may keep a reference to it. The lock, held to the end
  // of Start, keeps the thread from marking the entry finished before its thread member is set.
  Job& entry = jobs_.emplace_back();
  // The thread marks its own entry finished as its last act; the entry stays listed (and
  // the thread joinable) until someone joins it.
  entry.thread = std::jthread([this, &entry, job = std::move(job)](std::stop_token stop) {
    try {
      job(stop);
    } catch (const std::exception& error) {
      Report(error.what());
    } catch (...) {
      Report("an unknown error");
    }
    std::lock_guard done(mutex_);
    entry.finished = true;
    finished_.notify_all();
  });
}

void JobRunner::RequestStop() {
  std::lock_guard lock(mutex_);
  for (auto it = jobs_.rbegin(); it != jobs_.rend(); ++it) it->thread.request_stop();
}

void JobRunner::JoinFinished() {
  std::list<Job> finished;
  {
    std::lock_guard lock(mutex_);
    for (auto it = jobs_.begin(); it != jobs_.end();) {
      auto next = std::next(it);
      if (it->finished) finished.splice(finished.end(), jobs_, it);
      it = next;
    }
  }
  for (Job& job : finished) job.thread.join();
}

void JobRunner::WaitIdle() {
  for (;;) {
    JoinFinished();
    std::unique_lock lock(mutex_);
    if (jobs_.empty()) return;
    // A job still running may start another one: the loop collects those as well.
    finished_.wait(lock, [this] {
      for (const Job& job : jobs_)
        if (job.finished) return true;
      return false;
    });
  }
}

JobRunner::ErrorSink LogErrorsTo(std::string path) {
  return [path = std::move(path), lock = std::make_shared<std::mutex>()](const std::string& what) {
    std::cerr << "pkcalc: a background job failed: " << what << '\n';
    if (path.empty()) return;
    // The mutex is shared by every copy of the sink, so errors from jobs finishing together land
    // on separate lines.
    std::lock_guard guard(*lock);
    std::ofstream file(path, std::ios::app | std::ios::binary);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &utc);
    file << stamp << " UTC  " << what << "\r\n";
  };
}

int JobRunner::Running() const {
  std::lock_guard lock(mutex_);
  int running = 0;
  for (const Job& job : jobs_) running += job.finished ? 0 : 1;
  return running;
}

}  // namespace pk
