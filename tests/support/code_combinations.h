#pragma once
// The k-code combinations of "1234567890" in order ("12", "13", ... "90" for k = 2), the
// first `count` of them: the candidate lists of the trend tables in tests and benchmarks.
#include <numeric>
#include <string>
#include <vector>

namespace pk::test {

inline std::vector<std::string> CodeCombinations(int k, size_t count) {
  const std::string alphabet = "1234567890";
  std::vector<std::string> out;
  std::vector<int> pick(k);
  std::iota(pick.begin(), pick.end(), 0);
  while (out.size() < count) {
    std::string text;
    for (int i : pick) text += alphabet[i];
    out.push_back(text);
    int i = k - 1;
    while (i >= 0 && pick[i] == 10 - k + i) --i;
    if (i < 0) break;
    ++pick[i];
    for (int j = i + 1; j < k; ++j) pick[j] = pick[j - 1] + 1;
  }
  return out;
}

}  // namespace pk::test
