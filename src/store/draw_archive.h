#pragma once
// The draw archive: every draw the program has learned (history update, day fetch, live
// feed), one row per period, never trimmed. Its own SQLite file in the data folder,
// written in transactions, so a crash loses no committed draw and a draw arriving twice
// is held once. Safe to call from any thread; calls are serialised.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace pk {

// The archive file cannot be opened, created or read.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ArchivedDraw {
  int64_t period = 0;
  std::string day;                    // "YYYY-MM-DD" of the draw when known, else empty
  std::array<uint8_t, 10> numbers{};  // cars in finishing order, positions 1..10
};

struct DrawRange {  // which draws of the archive
  enum class Kind { All, Today, LastN, Days } kind = Kind::All;
  int lastN = 0;                  // LastN
  std::string firstDay, lastDay;  // Days (inclusive, "YYYY-MM-DD"); Today uses firstDay as the day
};

class DrawArchive {
 public:
  static std::string PathIn(const std::string& home);  // home + "/draws.db"

  // Opens or creates; throws StoreError if unreadable.
  explicit DrawArchive(const std::string& path);
  ~DrawArchive();
  DrawArchive(const DrawArchive&) = delete;
  DrawArchive& operator=(const DrawArchive&) = delete;

  // One transaction; a period already held keeps its numbers (an empty day is filled in
  // when the draw arrives again with one). Draws that are no draw (period not above 0,
  // numbers not the cars 1..10 once each) are skipped. Returns how many were new; throws
  // StoreError when the transaction did not land (then nothing of it did).
  int Add(std::span<const ArchivedDraw> draws);

  // Oldest first. Throws StoreError when the file cannot be read.
  std::vector<ArchivedDraw> Read(const DrawRange& range) const;

  int64_t Count() const;

 private:
  mutable std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

// True when the numbers are the cars 1..10, each once.
bool IsWholeDraw(const std::array<uint8_t, 10>& numbers);

}  // namespace pk
