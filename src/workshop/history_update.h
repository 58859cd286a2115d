#pragma once
// The history update: appends to the staging table every draw published since its last
// stored period, fetched day by day through the companion library.
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "base/time.h"
#include "workshop/workshop_state.h"

namespace pk {

class DrawStore;

// How many days before the newest day with draws are fetched again for `total` missing
// periods plus one.
int64_t UpdateDaysFor(int64_t updateTotal);

// What the update needs from around it: the day's draws ("2015-04-05" gives the companion
// library's 11 words per draw), today's date, a call when the inserts begin (the window's
// progress starts then), and where every draw it reads is kept as well (the draw archive;
// the words of one day, dated by the day asked, undated for the newest answer).
struct HistoryUpdateSources {
  std::function<std::string(const std::string& day)> readDay;
  std::function<DateTime()> today;
  std::function<void()> insertsBegin;
  std::function<void(const std::vector<std::string>& words, const std::string& day)> keepDraws;
};

// How an update ended, and the periods whose draws were refused as invalid.
struct HistoryUpdateResult {
  enum class End { Stopped, StagingUnreadable, NoDraws, NotStored, Done } end = End::Stopped;
  std::vector<std::string> refusedPeriods;
};

// The update itself; the caller holds DrawLock. Reads the last stored period and appends
// what follows it. Every insert of one run goes in one transaction; a stop request or a
// failure leaves the table as it was or extended by a consecutive run of the new periods
// (a stop keeps the draws inserted before it). Without a readable staging table nothing
// is fetched: there is no last period to continue from.
HistoryUpdateResult UpdateStagingHistory(DrawStore* staging, WorkshopState& state, const HistoryUpdateSources& sources,
                                         std::stop_token stop);

}  // namespace pk
