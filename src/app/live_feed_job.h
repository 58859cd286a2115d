#pragma once
// Automatic mode's live feed steps in a program: one step per scheduled draw on a worker
// of its own, holding the draw lock for its whole run. A step that finds nothing usable
// changes nothing but the server clock and the countdown.
#include <atomic>
#include <functional>

#include "acquire/live_feed.h"
#include "app/program.h"

namespace pk {

// One automatic-mode step (takes the draw lock): the JSON service's draw when it continues
// the history, otherwise the bulletin page's catch-up, and the gap recovery when the page
// cannot bridge the gap.
void LiveFeedStep(Program& program);
// Starts LiveFeedStep on a new worker thread of the program, unless a step started
// earlier still waits for the draw lock: that one will see this tick's draws as well.
void StartLiveFeedStep(Program& program);

// Starts the job on a worker that takes the draw lock for it, unless a job of the same
// kind (`waiting`) is already waiting for the lock; the flag clears once the lock is held.
void StartCoalesced(Program& program, std::atomic<bool>& waiting, std::function<void()> job);

// Reads the bulletin page and appends every draw after the newest period that it holds
// in sequence, then starts the incremental pass on a worker of its own (which takes the
// draw lock after the caller released it). Only while "单选框_冠军" is checked. The caller
// holds the draw lock. True when the page still names a period after the newest held:
// a gap the page cannot bridge.
bool CatchUpFromBulletin(Program& program);

}  // namespace pk
