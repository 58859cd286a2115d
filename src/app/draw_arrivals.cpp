#include "app/draw_arrivals.h"

#include "app/analysis_pass.h"
#include "presenters/acquire_view.h"

namespace pk {

bool LoadDayAnswer(Program& program, const std::string& answer) { return LoadDraws(program, DayAnswerDraws(answer)); }

bool LoadDraws(Program& program, const std::vector<IncomingDraw>& draws) {
  const std::optional<DrawsTaken> taken = RebuildHistory(program, draws);
  if (!taken) return false;
  program.acquireView().ShowDrawsTaken(*taken);
  return true;
}

void DeliverFeedStep(Program& program, const std::vector<IncomingDraw>& draws) {
  const PositionTrace trace = draws.size() == 1 ? PositionTrace::Champion : PositionTrace::BulletinPage;
  program.acquireView().ShowDrawsTaken(AppendDraws(program, draws, trace));
  RunIncremental(program);
}

void AppendFeedDraw(Program& program, const std::array<std::string, 10>& numbers, const std::string& period) {
  program.acquireView().ShowDrawsTaken(AppendDraws(program, {{numbers, period}}, PositionTrace::Champion));
}

void ShowStartCarOrder(Program& program) { program.acquireView().ShowCarOrder(kStartCarOrder); }

}  // namespace pk
