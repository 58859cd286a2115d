#pragma once
// The command line's draw file: one draw per line, the period and then the ten car
// numbers as two-digit text, separated by blanks. Blank lines are skipped.
#include <array>
#include <string>
#include <vector>

namespace pk::cli {

struct DrawFileLine {
  std::string period;
  std::array<std::string, 10> numbers;  // "01" .. "10", in position order
};

// Reads and checks the whole file before anything runs. A missing or empty file, a line
// that is not a period and ten numbers 1..10, a number repeated in one draw, and a period
// that repeats or falls below the one before throw UsageError naming the file and the line.
std::vector<DrawFileLine> ReadDrawFile(const std::string& path);

}  // namespace pk::cli
