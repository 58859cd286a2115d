/*
 * Points a program and its companion library at one base address for the object's lifetime. It
 * creates a fresh temporary folder, writes into it a source file listing every web source at that
 * address, and hands that file to the companion library. The destructor removes the folder again.
 */
#include "acquire/source_override.h"

#include <stdlib.h>

#include <stdexcept>

#include "companion_client/companion_library.h"
#include "base/ini.h"
#include "base/web_sources.h"

namespace pk {

SourceOverride::SourceOverride(Program& program, const std::string& baseAddress) {
  std::string pattern = (std::filesystem::temp_directory_path() / "pkcalc-sources-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern then holds the created folder's path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder for the source file");
  folder_ = pattern;
  const WebSources sources = WebSources::AllAt(baseAddress);
  const std::filesystem::path file = folder_ / "UserDestop.ini";
  SaveWebSources(IniFile(file.string()), sources);
  program.sources = sources;
  program.companion().SetSourceFile(file);
}

SourceOverride::~SourceOverride() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace pk
