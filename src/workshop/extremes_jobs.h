#pragma once
// The computation jobs of the extremes workshop: one per extremes table, each run by its
// own thread under DrawLock, and the finish step the last of them runs. They return what
// the window shows; the extremes window's controller shows it.
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "base/time.h"
#include "workshop/workshop_state.h"

namespace pk {

class DrawStore;

// The job tables of the ticked kind boxes, in table order ("杀一码" gives two).
struct ExtremesKind {
  const char* checkBox;
  const char* caption;
  std::vector<std::string> tables;
};
const std::vector<ExtremesKind>& ExtremesKinds();

// The workshop's two connections: the staging history and the extremes store.
struct ExtremesStores {
  DrawStore& staging;
  DrawStore& extremes;
};

// What a job says while it runs: the snapshot of the draws is being read, and the status
// text of the table being computed.
struct ExtremesJobProgress {
  std::function<void()> readingDraws;
  std::function<void(const std::string& status)> computing;
};

struct ExtremesJobResult {
  bool stopped = false;      // ended by a stop request: no finish
  bool foundNoDraws = false;  // the first job to find no draws to compute
  // The result rows of the raised extremes, as the list shows them: combination, stored,
  // new, updated ("是"/"否"), remark, table, column, key.
  std::vector<std::vector<std::string>> resultRows;
  bool last = false;  // the last job of its computation: the finish step follows
};

// One job of a computation; the caller holds DrawLock. Reads the snapshot when the
// workshop has none yet (or the staging table changed), computes the table and writes the
// raised extremes. A stop request ends it at its next unit of work with nothing
// half-written.
ExtremesJobResult RunExtremesJob(const ExtremesStores& stores, WorkshopState& state, int jobId, const std::string& table,
                                 const ExtremesJobProgress& progress, std::stop_token stop);

// The finish step of a computation: nothing when nothing was computed, nothing either when
// an extremes table could not be read (the staging table stays whole for the next
// computation); otherwise the staging table is cut to its nine newest draws, when every
// table of the computation has seen it whole.
enum class FinishStep { NothingComputed, TableUnread, Done };
FinishStep FinishComputation(DrawStore& staging, WorkshopState& state);

// Notes the time of the finished computation as "Last_Update" in the settings file: the
// web time when the time source answers, else the computer's clock.
void RecordLastUpdate(ProgramClock& clock, const std::string& webTimeBase, const std::function<DateTime()>& computerClock,
                      const std::string& settingsFile);

// The key column of an extremes table.
std::string ExtremesKeyColumn(const std::string& table);

}  // namespace pk
