#pragma once
// What the command line tells about itself: an example under each command's help, and
// the unknown command a user typed.
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace pk::cli {

// Puts an example of use under the help of every command registered so far.
void AddExamples(CLI::App& app);

// The first word of the arguments when it is neither an option nor a known command.
std::optional<std::string> UnknownCommand(CLI::App& app, int argc, const char* const* argv);

// "analyze, extremes, …": the registered commands, for a message.
std::string CommandNames(CLI::App& app);

}  // namespace pk::cli
