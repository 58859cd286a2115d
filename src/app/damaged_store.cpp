/*
 * Handles an extremes store that cannot be read. When the program has a home folder and an open
 * store that is unreadable, the user is asked what to do. On Yes, the connection is dropped, the
 * delivered store is restored using the built-in data stamp and the settings file, and the store
 * is reopened.
 */
#include "app/damaged_store.h"

#include "widgets/platform.h"
#include "app/program.h"
#include "base/ini.h"
#include "settings/settings_file.h"
#include "store/database_preparation.h"
#include "store/draw_store.h"

namespace pk {

std::string DamagedStoreQuestion(const std::string& storePath) {
  return "极限数据库文件无法读取（已损坏或不是本软件的数据库）：\n" + storePath +
         "\n\n是否恢复为软件自带的极限数据库？\n"
         "恢复后，您自己演算得到的极限数据将丢失（原文件保留为 " + storePath + kDamagedStoreSuffix +
         "）。\n选择“否”时，本次运行不与极限比较，不推荐，也不记录。";
}

void OfferStoreRestore(Program& program) {
  // Nothing is asked without a home folder, without a store connection, or when the store reads
  // fine.
  if (program.home.empty() || !program.store || program.store->IsReadable()) return;
  const std::string path = program.store->Path();
  const MessageAnswer answer = program.platform.ShowIconMessage(DamagedStoreQuestion(path), kDamagedStoreTitle,
                                                                MessageButtons::YesNo, MessageIcon::Warning);
  if (answer != MessageAnswer::Yes) return;

  program.store.reset();  // the file is moved aside, not while a connection holds it
  const IniFile ini(SettingsFilePath(program.home));
  RestoreDeliveredStore(program.home, program.app.BuiltInDataStamp, ini);
  // The path read before the reset names the same file that the reopened connection uses in the
  // messages.
  program.store = DrawStore::OpenExtremes(program.home, &program.statements());
  // Reopening is checked again; a second failure is reported as an error, and the unreadable
  // connection stays in program.store for this run.
  if (!program.store->IsReadable()) {
    program.platform.ShowIconMessage("极限数据库恢复失败：无法在数据文件夹中写入 " + path +
                                         "。\n本次运行不与极限比较。",
                                     kDamagedStoreTitle, MessageButtons::Ok, MessageIcon::Error);
  }
}

}  // namespace pk
