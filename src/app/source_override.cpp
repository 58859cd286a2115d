/*
 * Sets every web source to one base address and saves them to a temporary file that the companion
 * library reads.
 */
#include "app/source_override.h"

#include <stdlib.h>

#include <stdexcept>

#include "companion_client/companion_library.h"
#include "base/ini.h"
#include "base/web_sources.h"

namespace pk {

SourceOverride::SourceOverride(Program& program, const std::string& baseAddress) {
  const WebSources sources = WebSources::AllAt(baseAddress);
  const std::filesystem::path file = folder_.File("UserDestop.ini");
  SaveWebSources(IniFile(file.string()), sources);
  program.sources = sources;
  // The file already holds the sources written above.
  program.companion().SetSourceFile(file);
}

}  // namespace pk
