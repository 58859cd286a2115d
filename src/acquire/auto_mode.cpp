/*
 * Works out how long automatic mode waits before the next live feed step, from the server time and
 * the fixed draw schedule. RestartCountdown loads that wait into a shared atomic counter.
 * CountDown lowers the counter by one on each call and, once it is spent, resets it to 299 and
 * reports that a step is due.
 */
#include "acquire/auto_mode.h"


namespace pk {

namespace {

constexpr int64_t kDay = 24 * 3600;
constexpr int64_t kFirstDraw = 9 * 3600 + 7 * 60 + 30;  // 09:07:30
constexpr int64_t kLastDraw = 23 * 3600 + 57 * 60 + 30;  // 23:57:30
constexpr int32_t kRequestDelay = 20;                  // the feeds are asked this long after a draw

}  // namespace

int32_t CountdownFor(DateTime serverTime) {
  const DateParts parts = SplitDateTime(serverTime);
  const DateTime midnight = MakeDateTime(parts.year, parts.month, parts.day);
  const int64_t sinceMidnight = serverTime.seconds - midnight.seconds;
  if (sinceMidnight > kLastDraw) return static_cast<int32_t>(kDay - sinceMidnight + kFirstDraw + kRequestDelay);
  if (sinceMidnight < kFirstDraw) return static_cast<int32_t>(kFirstDraw - sinceMidnight + kRequestDelay);

  // Within the day: to the next time whose minute ends in 2 or 7, at second 30.
  const int c = parts.minute % 10;
  const int s = parts.second;
  int32_t countdown;
  if (s > 30) {
    const int b = s - 30;
    // Example: at 10:13:45, c is 3 and b is 15, so (7 - 3) * 60 - 15 = 225, which is the wait
    // until 10:17:30.
    countdown = c < 2 ? (2 - c) * 60 - b : c <= 6 ? (7 - c) * 60 - b : (12 - c) * 60 - b;
  } else {
    // Example: exactly 10:12:30 gives c = 2 and s = 30, so 0 * 60 + 30 - 30 = 0, and the result is
    // only the request delay.
    countdown = c <= 2 ? (2 - c) * 60 + 30 - s : c <= 7 ? (7 - c) * 60 + 30 - s : (12 - c) * 60 + 30 - s;
  }
  return countdown + kRequestDelay;
}

void RestartCountdown(const ProgramClock& clock, std::atomic<int32_t>& countdown) {
  if (const std::optional<DateTime> now = clock.ServerTime()) countdown = CountdownFor(*now);
}

std::optional<int32_t> CountDown(std::atomic<int32_t>& countdown) {
  if (countdown > 0) return --countdown;
  countdown = 299;
  return std::nullopt;
}

}  // namespace pk
