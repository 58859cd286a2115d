/*
 * Brings draws into the archive from texts. OpenDrawArchive opens the archive and, only while it
 * is empty, copies in the staging table's rows that parse as whole draws. ArchivedFromTexts is the
 * one parser, and both ArchiveDrawTexts and ArchiveDrawWords pass through it. Those two return
 * false instead of throwing when the archive cannot be written.
 */
#include "store/draw_archive_intake.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "store/draw_store.h"
#include "store/store_files.h"
#include "store/table_snapshot.h"

namespace pk {

namespace {

// Returns no draws when the staging store is missing or unreadable, or when any needed column is
// absent. Rows that do not parse are skipped.
std::vector<ArchivedDraw> StagingDraws(const std::string& home) {
  std::vector<ArchivedDraw> draws;
  auto staging = DrawStore::OpenStaging(home);
  TableSnapshot table;
  // The checks run in order, so ReadTable is reached only on a staging store that opened and is
  // readable.
  if (!staging || !staging->IsReadable() || !staging->ReadTable(kStagingTable, table)) return draws;
  const int periodColumn = table.ColumnIndex(kStagingPeriodColumn);
  std::array<int, 10> numberColumns{};
  for (size_t i = 0; i < 10; ++i) {
    numberColumns[i] = table.ColumnIndex(kStagingPositionColumns[i]);
    if (numberColumns[i] < 0) return draws;
  }
  if (periodColumn < 0) return draws;
  draws.reserve(table.RowCount());
  for (size_t row = 0; row < table.RowCount(); ++row) {
    std::array<std::string, 10> numbers;
    for (size_t i = 0; i < 10; ++i) numbers[i] = std::string(table.Cell(row, numberColumns[i]));
    if (auto draw = ArchivedFromTexts(table.Cell(row, periodColumn), numbers)) draws.push_back(*std::move(draw));
  }
  return draws;
}

}  // namespace

std::unique_ptr<DrawArchive> OpenDrawArchive(const std::string& home) {
  auto archive = std::make_unique<DrawArchive>(DrawArchive::PathIn(home));
  if (archive->Count() == 0) {
    const std::vector<ArchivedDraw> staged = StagingDraws(home);
    // A failed Add throws out of OpenDrawArchive, even after the archive opened.
    if (!staged.empty()) archive->Add(staged);
  }
  return archive;
}

std::optional<ArchivedDraw> ArchivedFromTexts(std::string_view period, const std::array<std::string, 10>& numbers,
                                              std::string day) {
  const double periodNumber = TextToNumber(period);
  // The period must be a whole number from 1 to 9e15. That bound lies below 2^53, so the double
  // holds it exactly and it fits in int64. For example, "12.5" and "0" are rejected.
  if (periodNumber < 1 || periodNumber > 9e15 || periodNumber != std::floor(periodNumber)) return std::nullopt;
  ArchivedDraw draw{static_cast<int64_t>(periodNumber), std::move(day), {}};
  for (size_t i = 0; i < 10; ++i) {
    const double car = TextToNumber(numbers[i]);
    // Each car is checked as a whole number from 1 to 10 before the narrowing cast.
    if (car < 1 || car > 10 || car != std::floor(car)) return std::nullopt;
    draw.numbers[i] = static_cast<uint8_t>(car);
  }
  // The range checks already passed, so this rejects only repeated cars.
  if (!IsWholeDraw(draw.numbers)) return std::nullopt;
  return draw;
}

bool ArchiveDrawTexts(DrawArchive* archive, std::string_view period, const std::array<std::string, 10>& numbers,
                      std::string day) {
  if (!archive) return false;
  auto draw = ArchivedFromTexts(period, numbers, std::move(day));
  if (!draw) return false;
  try {
    // A one-draw span over the parsed value.
    archive->Add(std::span<const ArchivedDraw>(&*draw, 1));
    return true;
  } catch (const StoreError&) {
    return false;
  }
}

bool ArchiveDrawWords(DrawArchive* archive, const std::vector<std::string>& words, std::string day) {
  constexpr size_t kWordsPerDraw = 11;
  if (!archive) return false;
  std::vector<ArchivedDraw> draws;
  // Words go in groups of 11: a period, then ten numbers. With 23 words, two draws are read and
  // the last word is ignored.
  for (size_t at = 0; at + kWordsPerDraw <= words.size(); at += kWordsPerDraw) {
    std::array<std::string, 10> numbers;
    std::copy(words.begin() + at + 1, words.begin() + at + kWordsPerDraw, numbers.begin());
    // Groups that fail to parse are dropped, and the others are still added. Each draw gets its
    // own copy of the day.
    if (auto draw = ArchivedFromTexts(words[at], numbers, day)) draws.push_back(*std::move(draw));
  }
  try {
    // All the words' draws go in one transaction. With no valid group, an empty list is added and
    // the result is still true.
    archive->Add(draws);
    return true;
  } catch (const StoreError&) {
    return false;
  }
}

}  // namespace pk
