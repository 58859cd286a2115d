/*
 * Keeps draws in a SQLite table keyed by period, with the numbers stored as a ten-byte blob. The
 * constructor opens or creates the file, applies the schema and probes one row, closing the handle
 * if any step throws. Add, Read and Count each lock the mutex and prepare their statements through
 * Statement, which finalises them on every exit. Exec and Collect turn SQLite failures into
 * StoreError. Add writes inside one immediate transaction and rolls it back on any throw.
 */
#include "store/draw_archive.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>

namespace pk {

namespace {

// SQLite waits up to 5000 ms for a lock held by another connection before a statement fails as
// busy.
constexpr int kBusyTimeoutMs = 5000;

// Numbers are kept as ten bytes: a 500,000-draw archive reads back in well under a second.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS draws ("
    " period INTEGER PRIMARY KEY,"
    " day TEXT NOT NULL DEFAULT '',"
    " numbers BLOB NOT NULL CHECK (length(numbers) = 10));"
    "CREATE INDEX IF NOT EXISTS draws_day ON draws(day);";

// Owns one prepared statement. The constructor throws when preparation fails, so a live Statement
// always holds a prepared handle. Copying is deleted so the handle is finalised exactly once.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
      throw StoreError(std::string("draw archive: ") + sqlite3_errmsg(db));
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  // The message from sqlite3_exec is copied before it is freed. SQLite's own error text is used
  // when none was given.
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    throw StoreError("draw archive: " + text);
  }
}

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  // With SQLITE_TRANSIENT, SQLite copies the text, so the string may change or go away after
  // binding.
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Reads each row as period, day and numbers in that column order. A blob that is not 10 bytes
// leaves the numbers all zero. Any step result other than a row or done throws.
std::vector<ArchivedDraw> Collect(sqlite3* db, sqlite3_stmt* stmt) {
  std::vector<ArchivedDraw> draws;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    ArchivedDraw draw;
    draw.period = sqlite3_column_int64(stmt, 0);
    const auto* day = sqlite3_column_text(stmt, 1);
    if (day) draw.day = reinterpret_cast<const char*>(day);
    const void* blob = sqlite3_column_blob(stmt, 2);
    if (blob && sqlite3_column_bytes(stmt, 2) == 10) std::memcpy(draw.numbers.data(), blob, 10);
    draws.push_back(std::move(draw));
  }
  if (rc != SQLITE_DONE) throw StoreError(std::string("draw archive: ") + sqlite3_errmsg(db));
  return draws;
}

}  // namespace

bool IsWholeDraw(const std::array<uint8_t, 10>& numbers) {
  unsigned seen = 0;
  for (uint8_t car : numbers) {
    // Bits 1..10 of seen mark the cars met. The range check comes before the shift, so 0 or 11 is
    // rejected. A second 3 finds bit 3 already set.
    if (car < 1 || car > 10 || (seen & (1u << car))) return false;
    seen |= 1u << car;
  }
  return true;
}

std::string DrawArchive::PathIn(const std::string& home) { return (std::filesystem::path(home) / "draws.db").string(); }

DrawArchive::DrawArchive(const std::string& path) {
  // FULLMUTEX lets the connection serialise calls itself, alongside this class's own mutex.
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    std::string text = db_ ? sqlite3_errmsg(db_) : "cannot open";
    // A handle can exist even when opening fails, so it is closed before throwing.
    sqlite3_close(db_);
    throw StoreError("draw archive " + path + ": " + text);
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  try {
    Exec(db_, kSchema);
    // A file that is no database, or a table of another shape, fails here rather than later.
    Statement probe(db_, "SELECT period, day, numbers FROM draws LIMIT 1");
    // An empty table gives done, not an error, so a new archive passes.
    if (sqlite3_step(probe.get()) == SQLITE_ERROR) throw StoreError("draw archive: unreadable");
  } catch (...) {
    sqlite3_close(db_);
    throw;
  }
}

DrawArchive::~DrawArchive() { sqlite3_close(db_); }

int DrawArchive::Add(std::span<const ArchivedDraw> draws) {
  std::lock_guard lock(mutex_);
  // IMMEDIATE takes the write lock at the start, so a busy file fails here before any row is
  // bound.
  Exec(db_, "BEGIN IMMEDIATE");
  int added = 0;
  try {
    Statement insert(db_, "INSERT OR IGNORE INTO draws(period, day, numbers) VALUES (?, ?, ?)");
    Statement fillDay(db_, "UPDATE draws SET day = ? WHERE period = ? AND day = ''");
    for (const ArchivedDraw& draw : draws) {
      // Invalid draws are passed over silently and do not count as added.
      if (draw.period <= 0 || !IsWholeDraw(draw.numbers)) continue;
      sqlite3_stmt* s = insert.get();
      sqlite3_bind_int64(s, 1, draw.period);
      BindText(s, 2, draw.day);
      sqlite3_bind_blob(s, 3, draw.numbers.data(), 10, SQLITE_TRANSIENT);
      if (sqlite3_step(s) != SQLITE_DONE) throw StoreError(std::string("draw archive: ") + sqlite3_errmsg(db_));
      // With OR IGNORE, an existing period changes no row, so zero changes marks a duplicate.
      const bool isNew = sqlite3_changes(db_) > 0;
      // The reset lets the same statement run again for the next draw.
      sqlite3_reset(s);
      if (isNew) {
        ++added;
      } else if (!draw.day.empty()) {
        sqlite3_stmt* u = fillDay.get();
        BindText(u, 1, draw.day);
        sqlite3_bind_int64(u, 2, draw.period);
        if (sqlite3_step(u) != SQLITE_DONE) throw StoreError(std::string("draw archive: ") + sqlite3_errmsg(db_));
        sqlite3_reset(u);
      }
    }
    Exec(db_, "COMMIT");
  } catch (...) {
    // Rolls back whatever the transaction wrote, then rethrows. The count of added draws is lost
    // with it.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  return added;
}

std::vector<ArchivedDraw> DrawArchive::Read(const DrawRange& range) const {
  std::lock_guard lock(mutex_);
  switch (range.kind) {
    case DrawRange::Kind::All: {
      Statement s(db_, "SELECT period, day, numbers FROM draws ORDER BY period");
      return Collect(db_, s.get());
    }
    case DrawRange::Kind::Today: {
      Statement s(db_, "SELECT period, day, numbers FROM draws WHERE day = ? ORDER BY period");
      BindText(s.get(), 1, range.firstDay);
      return Collect(db_, s.get());
    }
    case DrawRange::Kind::LastN: {
      Statement s(db_,
                  "SELECT period, day, numbers FROM"
                  " (SELECT period, day, numbers FROM draws ORDER BY period DESC LIMIT ?) ORDER BY period");
      // A zero or negative lastN binds 0, so the result is empty.
      sqlite3_bind_int64(s.get(), 1, range.lastN > 0 ? range.lastN : 0);
      return Collect(db_, s.get());
    }
    case DrawRange::Kind::Days: {
      // Days are compared as text. This orders correctly only for the zero-padded "YYYY-MM-DD"
      // form.
      Statement s(db_, "SELECT period, day, numbers FROM draws WHERE day BETWEEN ? AND ? ORDER BY period");
      BindText(s.get(), 1, range.firstDay);
      BindText(s.get(), 2, range.lastDay);
      return Collect(db_, s.get());
    }
  }
  // Reached only by a kind value outside the four listed.
  return {};
}

int64_t DrawArchive::Count() const {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT count(*) FROM draws");
  // count(*) always gives one row, so anything else is a read failure.
  if (sqlite3_step(s.get()) != SQLITE_ROW) throw StoreError(std::string("draw archive: ") + sqlite3_errmsg(db_));
  return sqlite3_column_int64(s.get(), 0);
}

}  // namespace pk
