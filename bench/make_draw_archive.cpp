// Writes a draw archive of random draws into a data folder, for pictures and trials of
// the backtest over a long history: make_draw_archive DIR [COUNT] (default 500,000).
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "store/draw_archive.h"
#include "support/random_draws.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_draw_archive DIR [COUNT]\n");
    return 2;
  }
  const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 500000;
  if (count < 1) {
    std::fprintf(stderr, "make_draw_archive: COUNT must be a whole number above 0\n");
    return 2;
  }
  try {
    std::filesystem::create_directories(argv[1]);
    pk::DrawArchive archive(pk::DrawArchive::PathIn(argv[1]));
    const int added = archive.Add(pk::test::RandomDraws(static_cast<size_t>(count)));
    std::printf("%d draws added, %lld held\n", added, static_cast<long long>(archive.Count()));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_draw_archive: %s\n", error.what());
    return 1;
  }
  return 0;
}
