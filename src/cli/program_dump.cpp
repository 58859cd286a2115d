/*
 * Builds one JSON document of the program's state: the windows, the draw rows, the champion gap
 * series, the statement texts, the alert text and the alert balloons shown. WriteDump then writes
 * it to a file, or to stdout for "-".
 */
#include "cli/program_dump.h"

#include <fstream>
#include <iostream>

#include "widgets/ui_dump.h"
#include "presenters/main_window_controls.h"
#include "presenters/recommendation_view.h"
#include "widgets/ui_models.h"
#include "cli/commands.h"
#include "store/statement_log.h"

namespace pk::cli {

nlohmann::json DumpProgram(Program& program) {
  // The lock is held for the whole build, so the history and the views are read as one consistent
  // moment.
  std::lock_guard lock(program.drawLock);
  nlohmann::json dump;
  dump["windows"] = DumpWindowsJson(program.ui());

  nlohmann::json rows = nlohmann::json::array();
  for (const DrawRecord& row : program.history) rows.push_back(row.cells);
  dump["records"] = {{"draws", rows}, {"ChampionGapSeries", program.plans.ChampionGapSeries}};
  dump["statements"] = program.statements().Texts();
  dump["alert_text"] = program.app.AlertText;

  nlohmann::json balloons = nlohmann::json::array();
  for (const BalloonShow& shown : program.ui().Window(kMainWindow).Get<BalloonModel>(kAlertBalloon).Shown()) {
    balloons.push_back({{"x", shown.x}, {"y", shown.y}, {"text", shown.text}});
  }
  dump["balloons"] = balloons;
  return dump;
}

void WriteDump(Program& program, const std::string& path) {
  // The dump is indented by one blank. Invalid UTF-8 is replaced instead of throwing, so a bad
  // text cannot stop the dump.
  const std::string text = DumpProgram(program).dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (path == "-") {
    std::cout << text << "\n";
    return;
  }
  std::ofstream out(path, std::ios::binary);
  out << text << "\n";
  // The stream is checked after writing, so a file that failed to open or to write surfaces as a
  // UsageError.
  if (!out) throw UsageError{"cannot write the dump to " + path};
}

}  // namespace pk::cli
