// pkcalc-cli: a headless front end over the same core as the desktop program.
#include <iostream>

#include "base/version.h"
#include "cli/commands.h"
#include "cli/usage.h"

int main(int argc, char** argv) {
  CLI::App app{"pkcalc-cli: PK10 analysis without a window"};
  // Every command's help shows the values its options take when not given.
  app.option_defaults()->always_capture_default();
  app.set_version_flag("--version", "pkcalc-cli " + pk::ProgramVersionText());
  app.require_subcommand(1);
  pk::cli::AddAnalyzeCommand(app);
  pk::cli::AddExtremesCommands(app);
  pk::cli::AddOmissionCommand(app);
  pk::cli::AddSkyCommand(app);
  pk::cli::AddBetPlanCommand(app);
  pk::cli::AddBacktestCommand(app);
  pk::cli::AddWorkshopCommands(app);
  pk::cli::AddWebCommands(app);
  pk::cli::AddDemoCommand(app);
  pk::cli::AddExamples(app);

  if (const auto unknown = pk::cli::UnknownCommand(app, argc, argv)) {
    std::cerr << "pkcalc-cli: unknown command \"" << *unknown << "\"; the commands are: " << pk::cli::CommandNames(app)
              << "\nRun 'pkcalc-cli --help' for more information.\n";
    return 2;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  } catch (const pk::cli::UsageError& e) {
    std::cerr << "pkcalc-cli: " << e.message << "\n";
    return 2;
  }
  return 0;
}
