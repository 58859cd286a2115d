#include "app/extreme_writes.h"

#include "presenters/main_window_controls.h"
#include "store/draw_store.h"
#include "store/statements.h"
#include "widgets/ui_models.h"

namespace pk {

void WriteStoredExtremes(Program& program, const ExtremeChanges& changes) {
  for (const ExtremeChange& c : changes) WriteStoredExtreme(program, c.table, c.column, c.keyColumn, c.key, c.value);
}

void WriteStoredExtreme(Program& program, std::string_view table, std::string_view column,
                        std::string_view keyColumn, std::string_view key, std::string_view value) {
  if (!program.store) return;
  if (program.store->Run(UpdateExtreme(table, column, keyColumn, key, value)) != StatementResult::Succeeded) return;
  program.ui().Window(kMainWindow).Get<StatusBarModel>(kStatusBar).SetPartText(0, kExtremeUpdatedText);
}

}  // namespace pk
