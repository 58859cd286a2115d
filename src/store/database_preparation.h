#pragma once
// Start-up's preparation of the extremes store: the copy carried inside the program
// replaces date.dat in the data folder when it is newer than the one in place.
#include <optional>
#include <span>
#include <string>

#include "base/time.h"

namespace pk {

class IniFile;

// The stamp of the carried copy: 2015-04-05 16:24:11.
DateTime BuiltInDataStamp();

// The stamp of the date.dat in place, from UserDestop.ini; nullopt when missing or unreadable.
std::optional<DateTime> StoredLastUpdate(const IniFile& ini);

enum class PreparationResult {
  KeptExisting,    // date.dat in place is as new as the carried copy or newer
  NotDeletable,    // the older date.dat could not be deleted; it stays in use (tell the user
                   // kStoreNotDeletableMessage)
  Extracted,       // the carried copy was written as date.dat
  ExtractFailed,   // the carried copy could not be written; no date.dat, Last_Update unchanged
};

// What the user is told when the older date.dat cannot be replaced.
inline constexpr const char* kStoreNotDeletableMessage = "请用管理员权限登录！";

// home: the data folder; ini: UserDestop.ini there.
PreparationResult PrepareDatabaseFile(const std::string& home, DateTime builtInStamp, const IniFile& ini);

// The same with an archive other than the carried one (tests).
PreparationResult PrepareDatabaseFile(const std::string& home, DateTime builtInStamp, const IniFile& ini,
                                      std::span<const unsigned char> archive);

// The name the damaged store is kept under when the carried copy replaces it.
inline constexpr const char* kDamagedStoreSuffix = ".bad";

// Puts the carried copy in place of a date.dat that cannot be read. The old file is kept
// beside it as date.dat.bad (replacing an earlier one), so nothing the user had is
// destroyed. Extracted or ExtractFailed (also when the old file cannot be moved aside).
PreparationResult RestoreDeliveredStore(const std::string& home, DateTime builtInStamp, const IniFile& ini);

}  // namespace pk
