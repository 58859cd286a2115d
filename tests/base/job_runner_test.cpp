#include "base/job_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace pk {
namespace {

class JobRunnerTest : public ::testing::Test {
 protected:
  std::mutex mutex;
  std::vector<std::string> errors;
  JobRunner runner{[this](const std::string& what) {
    std::lock_guard lock(mutex);
    errors.push_back(what);
  }};
};

// A job that throws ends alone: the error reaches the sink with its text, the other jobs
// run to their end, and the runner counts no job as running afterwards.
TEST_F(JobRunnerTest, AFailedJobIsReportedAndEndsOnlyItself) {
  std::atomic<int> done{0};
  runner.Start([] { throw std::runtime_error("the page could not be parsed"); });
  runner.Start([] { throw 42; });
  runner.Start([&] { ++done; });
  runner.WaitIdle();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(runner.Running(), 0);
  std::sort(errors.begin(), errors.end());
  EXPECT_EQ(errors, (std::vector<std::string>{"an unknown error", "the page could not be parsed"}));
}

// WaitIdle also waits for jobs that running jobs start, and a stop request reaches a job
// while someone waits for it.
TEST_F(JobRunnerTest, WaitIdleCoversNestedJobsAndStopReachesWaitedJobs) {
  std::atomic<bool> nestedRan{false};
  runner.Start([&] { runner.Start([&] { nestedRan = true; }); });
  std::atomic<bool> sawStop{false};
  runner.Start([&](std::stop_token stop) {
    while (!stop.stop_requested()) std::this_thread::yield();
    sawStop = true;
  });
  std::thread stopper([&] {
    while (runner.Running() > 1) std::this_thread::yield();
    runner.RequestStop();
  });
  runner.WaitIdle();
  stopper.join();
  EXPECT_TRUE(nestedRan);
  EXPECT_TRUE(sawStop);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace pk
