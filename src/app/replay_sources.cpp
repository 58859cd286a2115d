/*
 * Gathers a program's replay sources: the nine-code kill source, a copy of the trend records and
 * the distances.
 */
#include "app/replay_sources.h"

#include "companion_client/companion_library.h"

namespace pk {

ReplaySources ProgramReplaySources(Program& program) {
  ReplaySources sources;
  if (!program.stats.ExtremesUnreadable) {
    // Captures the program by reference, so this source needs the program alive.
    sources.nineCodeKills = [&program](const std::string& draws, int slots, int offset) {
      return program.companion().Qelmora(draws, slots, offset);
    };
  }
  sources.trend = std::make_shared<const TrendPlanData>(program.trend);
  sources.distances = program.distances;
  return sources;
}

}  // namespace pk
