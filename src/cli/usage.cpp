/*
 * Keeps one example command line per command name. AddExamples puts them under each command's help
 * and the program's own help. UnknownCommand checks the first argument before parsing, so a
 * mistyped command gets its own message listing CommandNames instead of the parser's error.
 */
#include "cli/usage.h"

#include <map>

#include "base/text.h"

namespace pk::cli {

namespace {

// The map is built on the first call and shared by every later call.
const std::map<std::string, std::string>& Examples() {
  static const std::map<std::string, std::string> examples = {
      {"analyze", "pkcalc-cli analyze --home ./data --draws draws.txt --then 3 --dump state.json"},
      {"extremes", "pkcalc-cli extremes --draws draws.txt --kinds 二码,杀一码 --json"},
      {"omission", "pkcalc-cli omission --home ./data --what 3,7 --last 1000 --json"},
      {"sky", "pkcalc-cli sky --draws draws.txt --slots 10 --offset 0"},
      {"betplan", "pkcalc-cli betplan --k 3 --n 5 --factor 2 --stake 10"},
      {"update-history", "pkcalc-cli update-history --home ./data --sources http://127.0.0.1:8765"},
      {"compute-extremes", "pkcalc-cli compute-extremes --home ./data --kinds 二码,三码 --dump -"},
      {"countdown", "pkcalc-cli countdown --time \"2014-03-01 10:03:10\""},
      {"fetch-day", "pkcalc-cli fetch-day --home ./data --sources http://127.0.0.1:8765 --dump -"},
      {"auto", "pkcalc-cli auto --home ./data --sources http://127.0.0.1:8765 --draws 2 --dump state.json"},
      {"demo", "pkcalc-cli demo --draws 3 --speed 60"},
  };
  return examples;
}

}  // namespace

void AddExamples(CLI::App& app) {
  for (CLI::App* command : app.get_subcommands({})) {
    const auto example = Examples().find(command->get_name());
    // Commands without an entry in the map get no footer.
    if (example != Examples().end()) command->footer("\nExample:\n  " + example->second);
  }
  // at() throws if "betplan" has no entry, so that key must stay in the map.
  app.footer("\nRun 'pkcalc-cli COMMAND --help' for the options of a command.\nExample:\n  " +
             Examples().at("betplan"));
}

std::optional<std::string> UnknownCommand(CLI::App& app, int argc, const char* const* argv) {
  // With no arguments there is nothing to name. The parser's required-subcommand rule reports that
  // case.
  if (argc < 2) return std::nullopt;
  const std::string first = argv[1];
  // Options such as --help or --version, and empty words, are left to the parser.
  if (first.empty() || first.front() == '-') return std::nullopt;
  for (CLI::App* command : app.get_subcommands({}))
    if (command->check_name(first)) return std::nullopt;
  return first;
}

std::string CommandNames(CLI::App& app) {
  std::vector<std::string> names;
  for (CLI::App* command : app.get_subcommands({})) names.push_back(command->get_name());
  return Join(names, ", ");
}

}  // namespace pk::cli
