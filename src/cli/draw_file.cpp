/*
 * Reads a draw file line by line, splits each line on blanks and checks it: eleven words, a
 * numeric period rising strictly, and ten distinct cars 1..10 stored as two-digit text. Every
 * problem throws UsageError, which names the file and the line through Problem.
 */
#include "cli/draw_file.h"

#include <fstream>
#include <string>
#include <sstream>

#include "base/text.h"
#include "cli/commands.h"

namespace pk::cli {

namespace {

// For example, Problem("d.txt", 7, "x") gives "d.txt:7: x".
std::string Problem(const std::string& path, int line, const std::string& what) {
  return path + ":" + std::to_string(line) + ": " + what;
}

}  // namespace

std::vector<DrawFileLine> ReadDrawFile(const std::string& path) {
  // A Windows line end leaves a \r on each line, but >> treats it as a blank, so it never reaches
  // a word.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError{path + ": cannot read the draw file"};

  std::vector<DrawFileLine> draws;
  std::string text;
  int lineNumber = 0;
  // This is the number of the last accepted line. Blank lines in between mean it can differ from
  // lineNumber - 1.
  int previousLine = 0;
  while (std::getline(in, text)) {
    ++lineNumber;
    std::istringstream words(Trim(text));
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    if (parts.empty()) continue;
    if (parts.size() != 11) {
      throw UsageError{Problem(path, lineNumber, "expected a period and ten car numbers, found " +
                                                     std::to_string(parts.size()) + " words")};
    }
    // At most 18 digits keeps the period below 10^18, so stoull cannot overflow.
    if (!IsDigitString(parts[0]) || parts[0].size() > 18) {
      throw UsageError{Problem(path, lineNumber, "the period \"" + parts[0] + "\" is not a number")};
    }
    // Draws follow one another: a period repeated or lower than the one before would give
    // a history the program never sees from its sources.
    if (!draws.empty()) {
      // Periods are compared as numbers, not as text. For example, "100" after "99" passes and
      // "0099" equals "99".
      const unsigned long long previous = std::stoull(draws.back().period), period = std::stoull(parts[0]);
      if (period == previous) {
        throw UsageError{Problem(path, lineNumber, "period " + parts[0] + " repeats line " + std::to_string(previousLine))};
      }
      if (period < previous) {
        throw UsageError{Problem(path, lineNumber, "period " + parts[0] + " comes after " + draws.back().period +
                                                       " (line " + std::to_string(previousLine) +
                                                       "): periods must rise from line to line")};
      }
    }
    DrawFileLine draw{parts[0], {}};
    // Indexed by car number, so index 0 stays unused.
    bool seen[11] = {};
    for (int i = 0; i < 10; ++i) {
      const std::string& word = parts[i + 1];
      // A word that is not digits, or is longer than two characters, becomes 0 and fails the range
      // check. So "001" is rejected.
      const int car = IsDigitString(word) && word.size() <= 2 ? std::stoi(word) : 0;
      if (car < 1 || car > 10) {
        throw UsageError{Problem(path, lineNumber, "\"" + word + "\" is not a car number 1..10")};
      }
      if (seen[car]) throw UsageError{Problem(path, lineNumber, "car " + std::to_string(car) + " appears twice")};
      seen[car] = true;
      // For example, "7" becomes "07" and "10" stays "10".
      draw.numbers[i] = (car < 10 ? "0" : "") + std::to_string(car);
    }
    draws.push_back(std::move(draw));
    previousLine = lineNumber;
  }
  if (draws.empty()) throw UsageError{path + ": no draws in the file"};
  return draws;
}

}  // namespace pk::cli
