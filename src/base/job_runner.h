#pragma once
// The one way this program runs work off the calling thread: each job on a thread of its
// own, tracked until it is joined, so that an owner can ask its jobs to stop and wait for
// them before the records they work on go away. A job that throws ends that job only;
// what it threw is reported to the runner's error sink, never dropped.
#include <functional>
#include <list>
#include <mutex>
#include <condition_variable>
#include <stop_token>
#include <string>
#include <thread>

namespace pk {

class JobRunner {
 public:
  // Receives the text of every error that ends a job; called on the job's thread.
  using ErrorSink = std::function<void(const std::string& what)>;

  // Without a sink, errors go to standard error.
  explicit JobRunner(ErrorSink onError = {});
  ~JobRunner();  // waits for every job (stopping them is the owner's choice)
  JobRunner(const JobRunner&) = delete;
  JobRunner& operator=(const JobRunner&) = delete;

  void SetErrorSink(ErrorSink onError);

  // Runs the job on a new thread. A job may start further jobs. Threads of jobs that
  // have returned are joined here, on the next start.
  void Start(std::function<void()> job);
  void Start(std::function<void(std::stop_token)> job);

  // Asks every running job to stop, newest first, and returns at once.
  void RequestStop();

  // Waits until no job runs, including jobs started by jobs meanwhile; the jobs stay
  // reachable by RequestStop while it waits. Must not be called from a job.
  void WaitIdle();

  // Jobs started and not yet finished.
  int Running() const;

 private:
  struct Job {
    std::jthread thread;
    bool finished = false;  // guarded by mutex_
  };

  void Report(const std::string& what);
  void JoinFinished();

  mutable std::mutex mutex_;
  std::condition_variable finished_;
  std::list<Job> jobs_;
  ErrorSink onError_;
};

// A sink that writes each error to standard error and appends it, with the time, to the
// text file at `path` (standard error only when the path is empty).
JobRunner::ErrorSink LogErrorsTo(std::string path);

}  // namespace pk
