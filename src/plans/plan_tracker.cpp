/*
 * Keeps a plan's current and longest hit and miss runs, and judges a kill code by text inequality.
 */
#include "plans/plan_tracker.h"

namespace pk {

void RecordOutcome(PlanTracker& tracker, bool hit) {
  if (hit) {
    // A hit ends the miss run, but the maxima only grow.
    ++tracker.CurrentHits;
    tracker.CurrentMisses = 0;
    if (tracker.MaxHits < tracker.CurrentHits) tracker.MaxHits = tracker.CurrentHits;
  } else {
    ++tracker.CurrentMisses;
    tracker.CurrentHits = 0;
    if (tracker.MaxMisses < tracker.CurrentMisses) tracker.MaxMisses = tracker.CurrentMisses;
  }
}

bool KillCodeHits(const std::string& killCode, const std::string& championDigit) { return killCode != championDigit; }

}  // namespace pk
