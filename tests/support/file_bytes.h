#pragma once
// A file's whole content, for tests that check what the program wrote.
#include <fstream>
#include <sstream>
#include <string>

namespace pk::test {

inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace pk::test
