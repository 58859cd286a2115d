/*
 * Returns the program's version text, taken from PKCALC_VERSION_TEXT.
 */
#include "base/version.h"

namespace pk {
std::string ProgramVersionText() { return PKCALC_VERSION_TEXT; }
}  // namespace pk
