#pragma once
// The extremes store that cannot be read at start-up: the user is told which file it is
// and may have the delivered store put back in its place, at the price of the extremes
// computed since.
#include <string>

namespace pk {

struct Program;

inline constexpr const char* kDamagedStoreTitle = "极限数据库";

// The question naming the file.
std::string DamagedStoreQuestion(const std::string& storePath);

// Asks when program.store cannot be read; on Yes the damaged file is kept beside as
// date.dat.bad, the delivered store extracted and the connection reopened. A restore
// that fails is said as well. The caller loads the extremes afterwards.
void OfferStoreRestore(Program& program);

}  // namespace pk
