#pragma once
// A new extreme for the extremes store: which cell of which table takes which value. The
// statistics and plans return them; the caller runs them on the main window's connection.
#include <string>
#include <vector>

namespace pk {

// The confirmation in part 0 of "状态条1": the in-memory extremes change only at the next start.
inline constexpr const char* kExtremeUpdatedText = "极限值已更新,重新运行生效！";

// Sets column of table to value in the row whose keyColumn equals key.
struct ExtremeChange {
  std::string table, column, keyColumn, key, value;
};
using ExtremeChanges = std::vector<ExtremeChange>;

}  // namespace pk
