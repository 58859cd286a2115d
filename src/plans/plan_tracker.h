#pragma once
// Hit and miss runs of a plan, and how a kill code is judged.
#include <array>
#include <string>

#include "model/records.h"

namespace pk {

// Applies one judged period (oldest first) to a plan's runs.
void RecordOutcome(PlanTracker& tracker, bool hit);

// A kill code hits when it is not the champion code of the judged draw (compared as
// text, so a two-character code such as "10" always hits).
bool KillCodeHits(const std::string& killCode, const std::string& championDigit);

// The result text of a family of ten plans that all hit.
inline constexpr const char* kAllHit = "全对";

}  // namespace pk
