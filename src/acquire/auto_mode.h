#pragma once
// Automatic mode's clock: the operator's draw schedule (a draw every five minutes at a
// minute ending in 2 or 7 and second 30, from 09:07:30 to 23:57:30 server time) and the
// one-second countdown that starts one live feed step 20 seconds after each draw.
#include <atomic>
#include <cstdint>
#include <optional>

#include "base/time.h"

namespace pk {

// Seconds from the server time to 20 seconds after the next scheduled draw (a time
// exactly on a draw gives 20); after the last draw of a day, to the next day's first.
int32_t CountdownFor(DateTime serverTime);

// Recomputes the countdown from the server clock; without any server time yet it stays.
void RestartCountdown(const ProgramClock& clock, std::atomic<int32_t>& countdown);

// One second of the countdown: the seconds left to show, or nothing when it had run out;
// then a live feed step is due and the countdown waits 299 seconds, unless the step reads
// a server time.
std::optional<int32_t> CountDown(std::atomic<int32_t>& countdown);

}  // namespace pk
