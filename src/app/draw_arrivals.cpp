/*
 * Funnels every kind of draw arrival through KeepAndShow. Day answers and draw lists rebuild the
 * history, while feed steps and single feed draws append to it. Each result is archived when an
 * archive exists and is then shown in the acquisition view. Only DeliverFeedStep runs the
 * incremental pass afterwards.
 */
#include "app/draw_arrivals.h"

#include "app/analysis_pass.h"
#include "presenters/acquire_view.h"
#include "store/draw_archive_intake.h"

namespace pk {

void KeepAndShow(Program& program, const DrawsTaken& taken) {
  if (program.archive) {
    // A rebuilt history gets no date, and neither does a draw while the server clock has no time
    // yet; both are archived with an empty day.
    const std::optional<DateTime> now = taken.rebuilt ? std::nullopt : program.app.Clock.ServerTime();
    const std::string day = now ? DateText(*now) : std::string();
    for (const IncomingDraw& draw : taken.draws) ArchiveDrawTexts(program.archive.get(), draw.period, draw.numbers, day);
  }
  program.acquireView().ShowDrawsTaken(taken);
}

bool LoadDayAnswer(Program& program, const std::string& answer) { return LoadDraws(program, DayAnswerDraws(answer)); }

bool LoadDraws(Program& program, const std::vector<IncomingDraw>& draws) {
  const std::optional<DrawsTaken> taken = RebuildHistory(program, draws);
  if (!taken) return false;
  KeepAndShow(program, *taken);
  return true;
}

void DeliverFeedStep(Program& program, const std::vector<IncomingDraw>& draws) {
  // One draw is traced as the champion feed; none, or two or more, as the bulletin page's
  // catch-up.
  const PositionTrace trace = draws.size() == 1 ? PositionTrace::Champion : PositionTrace::BulletinPage;
  KeepAndShow(program, AppendDraws(program, draws, trace));
  RunIncremental(program);
}

void AppendFeedDraw(Program& program, const std::array<std::string, 10>& numbers, const std::string& period) {
  KeepAndShow(program, AppendDraws(program, {{numbers, period}}, PositionTrace::Champion));
}

void ShowStartCarOrder(Program& program) { program.acquireView().ShowCarOrder(kStartCarOrder); }

}  // namespace pk
