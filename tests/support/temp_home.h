#pragma once
// A data folder of its own for one test, removed afterwards, so that no test writes
// UserDestop.ini, log/ or a store into the folder it runs in; with the file helpers the
// tests use.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/files.h"

namespace pk::test {

class TempHome : public TemporaryFolder {
 public:
  TempHome() : TemporaryFolder("pkcalc-test") {}

  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(File(name), std::ios::binary) << bytes;
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
};

}  // namespace pk::test
