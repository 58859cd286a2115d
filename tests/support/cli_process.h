#pragma once
// Runs pkcalc-cli as a terminal user does, and keeps what it printed and how it ended.
#include <stdio.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_home.h"

namespace pk::test {

struct CliRun {
  int status = -1;
  std::string out;  // standard output, with standard error too unless kept apart
  std::string err;  // standard error when kept apart
};

enum class ErrorStream { Merged, Apart };

inline CliRun RunCli(const std::string& program, const std::string& arguments,
                     ErrorStream errors = ErrorStream::Merged) {
  TempHome scratch;
  const std::string errFile = scratch.Path() + "/stderr";
  const std::string redirect = errors == ErrorStream::Apart ? " 2>'" + errFile + "'" : " 2>&1";
  CliRun run;
  FILE* pipe = popen((program + " " + arguments + redirect).c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t read;
  while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, read);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (errors == ErrorStream::Apart) {
    std::ifstream in(errFile, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(in), {});
  }
  return run;
}

}  // namespace pk::test
