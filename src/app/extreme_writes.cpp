/*
 * Writes each stored-extreme change through the store connection and, for each one that succeeds,
 * shows the update text in part 0 of the main status bar.
 */
#include "app/extreme_writes.h"

#include "presenters/main_window_controls.h"
#include "store/draw_store.h"
#include "store/statements.h"
#include "widgets/ui_models.h"

namespace pk {

void WriteStoredExtremes(Program& program, const ExtremeChanges& changes) {
  if (!program.store) return;
  for (const ExtremeChange& c : changes) {
    // A failing change is skipped, and the loop goes on with the rest.
    if (program.store->Run(UpdateExtreme(c.table, c.column, c.keyColumn, c.key, c.value)) != StatementResult::Succeeded)
      continue;
    program.ui().Window(kMainWindow).Get<StatusBarModel>(kStatusBar).SetPartText(0, kExtremeUpdatedText);
  }
}

}  // namespace pk
