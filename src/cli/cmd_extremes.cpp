// pkcalc-cli extremes: the extremes computation of the workshop window over the draws of a
// file, against stored values given as JSON, printing the raised extremes.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "base/text.h"
#include "cli/commands.h"
#include "cli/draw_file.h"
#include "store/table_keys.h"
#include "workshop/combination_extremes.h"
#include "workshop/kill_rule_extremes.h"
#include "workshop/trend_extremes.h"

namespace pk::cli {

namespace {

// Options of the extremes subcommand; kinds is preset to every caption in AddExtremesCommands, and
// an empty store_values means every stored value is empty text.
struct ExtremesOptions {
  std::string draws;
  std::string kinds;
  std::string store_values;
  bool json = false;
};

// Which workshop computation a job runs; RunJob and TableKeys switch on it.
enum class JobKind { kCombination, kTrend, kKillRule };

// One computation writing one table; table names the stored table, and its values are looked up
// under that name in the stored-values JSON.
struct Job {
  JobKind kind;
  int size;  // numbers per combination, or positions per kill rule
  std::string table;
};

// The workshop's check boxes, in the order their jobs run, with the jobs each starts.
struct Choice {
  const char* caption;
  std::vector<Job> jobs;
};

// Built once, on the first call, by the lambda and kept in a function-local static. The
// combination and trend captions are indexed by size minus the smallest size, so each caption
// array needs one entry for every size in its range. The order of this list is the order in which
// ChosenJobs returns the jobs.
const std::vector<Choice>& Choices() {
  static const std::vector<Choice> choices = [] {
    std::vector<Choice> list;
    static const char* const kCombinationCaptions[] = {"二码", "三码", "四码", "五码", "六码", "七码", "八码", "九码"};
    for (int size = kMinCombinationSize; size <= kMaxCombinationSize; ++size)
      list.push_back({kCombinationCaptions[size - kMinCombinationSize],
                      {{JobKind::kCombination, size, CombinationTableName(size)}}});
    static const char* const kTrendCaptions[] = {"走势五码", "走势六码", "走势七码"};
    for (int size = kMinTrendSize; size <= kMaxTrendSize; ++size)
      list.push_back({kTrendCaptions[size - kMinTrendSize], {{JobKind::kTrend, size, TrendTableName(size)}}});
    // The one check box starts two jobs, kill rules over 3 and over 4 positions, each writing its
    // own table.
    list.push_back({"杀一码",
                    {{JobKind::kKillRule, 3, std::string(kKillOneTable)}, {JobKind::kKillRule, 4, std::string(kKillOne4Table)}}});
    return list;
  }();
  return choices;
}

// The captions joined by commas; they serve as the default for --kinds and are listed in each
// error about an unknown or missing kind.
std::string Captions() {
  std::vector<std::string> captions;
  for (const Choice& choice : Choices()) captions.push_back(choice.caption);
  return Join(captions, ",");
}

// The jobs of the chosen kinds, in the workshop's order whatever the order given.
std::vector<Job> ChosenJobs(const std::string& kinds) {
  // One flag per choice, indexed like Choices(); a kind named twice only sets its flag again, so
  // it still runs once.
  std::vector<bool> chosen(Choices().size(), false);
  // The full-width comma is turned into "," first, so "二码，三码" and "二码,三码" are read alike; each
  // part is trimmed and empty parts such as a trailing comma are skipped.
  for (const std::string& part : Split(ReplaceAll(kinds, "，", ","), ",")) {
    const std::string caption = Trim(part);
    if (caption.empty()) continue;
    size_t at = 0;
    while (at < Choices().size() && caption != Choices()[at].caption) ++at;
    if (at == Choices().size()) throw UsageError{"unknown kind \"" + caption + "\" in --kinds; the kinds are " + Captions()};
    chosen[at] = true;
  }
  std::vector<Job> jobs;
  for (size_t at = 0; at < Choices().size(); ++at)
    if (chosen[at]) jobs.insert(jobs.end(), Choices()[at].jobs.begin(), Choices()[at].jobs.end());
  // Reached when every part was empty, for example --kinds "" or --kinds ",".
  if (jobs.empty()) throw UsageError{"--kinds names no kind; the kinds are " + Captions()};
  return jobs;
}

// table → key → column → stored text, as given; a value not given counts as empty text.
using StoredValues = std::map<std::string, std::map<std::string, std::map<std::string, std::string>>>;

// Turns one JSON value into stored text: strings as they are, null as empty, integers through
// dump. A float with no fraction and magnitude below 1e15 goes through NumberToText, so 12.0 does
// not come out as dump's "12.0"; other floats use dump. Booleans, arrays and objects are refused,
// with where naming the file, table, key and column.
std::string ValueText(const nlohmann::json& value, const std::string& where) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  if (value.is_number_integer() || value.is_number_unsigned()) return value.dump();
  if (value.is_number_float()) {
    const double number = value.get<double>();
    return std::floor(number) == number && std::fabs(number) < 1e15 ? NumberToText(number) : value.dump();
  }
  throw UsageError{where + ": a stored value must be text or a number"};
}

// An empty path gives an empty map, so every lookup in TableValues returns empty text; otherwise
// the document must be an object of tables, each an object of keys, each an object of columns.
StoredValues ReadStoredValues(const std::string& path) {
  StoredValues values;
  if (path.empty()) return values;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError{path + ": cannot read the stored values"};
  nlohmann::json document;
  try {
    // A parse error becomes a UsageError naming the file and the parser's message.
    document = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw UsageError{path + ": not JSON (" + std::string(e.what()) + ")"};
  }
  if (!document.is_object()) throw UsageError{path + ": expected an object of tables"};
  for (const auto& [table, keys] : document.items()) {
    if (!keys.is_object()) throw UsageError{path + ": table " + table + " must be an object of keys"};
    for (const auto& [key, columns] : keys.items()) {
      if (!columns.is_object())
        throw UsageError{path + ": " + table + " / " + key + " must be an object of columns"};
      for (const auto& [column, value] : columns.items())
        values[table][key][column] = ValueText(value, path + ": " + table + " / " + key + " / " + column);
    }
  }
  return values;
}

// The stored values of one table, checked against its keys and columns so that a
// misspelt key or column is reported rather than taken as missing.
class TableValues {
 public:
  // If the table is absent, values_ stays null and every Get returns empty text. Otherwise each
  // given key must be one of keys, and each given column one of columns or key_column, else a
  // UsageError is thrown.
  TableValues(const StoredValues& all, const std::string& table, const std::vector<std::string>& keys,
              const std::vector<std::string>& columns, std::string_view key_column, std::string path)
      : path_(std::move(path)) {
    const auto found = all.find(table);
    if (found == all.end()) return;
    // values_ points into all, so the StoredValues must outlive this object; in RunJob both last
    // for the whole call.
    values_ = &found->second;
    for (const auto& [key, given] : *values_) {
      if (std::find(keys.begin(), keys.end(), key) == keys.end())
        throw UsageError{path_ + ": table " + table + " has no row \"" + key + "\""};
      for (const auto& [column, value] : given) {
        (void)value;
        if (column != key_column && std::find(columns.begin(), columns.end(), column) == columns.end())
          throw UsageError{path_ + ": table " + table + " has no column \"" + column + "\""};
      }
    }
  }

  // Empty text for a missing table, key or column alike, matching "a value not given counts as
  // empty text".
  std::string Get(const std::string& key, const std::string& column) const {
    if (!values_) return "";
    const auto row = values_->find(key);
    if (row == values_->end()) return "";
    const auto value = row->second.find(column);
    return value == row->second.end() ? "" : value->second;
  }

 private:
  std::string path_;
  const std::map<std::string, std::map<std::string, std::string>>* values_ = nullptr;
};

// The row keys of a job's table; trend patterns are the same for every trend size, while
// combination and kill-rule keys depend on job.size.
std::vector<std::string> TableKeys(const Job& job) {
  switch (job.kind) {
    case JobKind::kCombination: return CombinationKeys(job.size);
    case JobKind::kTrend: return TrendPatterns();
    case JobKind::kKillRule: return KillRuleKeys(job.size);
  }
  // Only reached for a value outside the three enum cases; it gives no keys.
  return {};
}

// Builds the stored rows in key order, with empty text where no value was given, and hands them to
// the workshop computation matching the job's kind.
ExtremesOutcome RunJob(const Job& job, const WorkshopDraws& draws, const StoredValues& stored,
                       const std::string& stored_path) {
  const std::vector<std::string> keys = TableKeys(job);
  // A trend table holds several columns per pattern, so stored is filled as one row per pattern,
  // with one entry per column in table.columns order.
  if (job.kind == JobKind::kTrend) {
    TrendTable table;
    table.columns = TrendColumns(job.size);
    table.patterns = keys;
    const TableValues values(stored, job.table, keys, table.columns, kTrendKeyColumn, stored_path);
    for (const std::string& pattern : table.patterns) {
      std::vector<std::string>& row = table.stored.emplace_back();
      for (const std::string& column : table.columns) row.push_back(values.Get(pattern, column));
    }
    return ComputeTrendExtremes(draws, table, {});
  }
  // Combination and kill-rule tables hold a single value per key: the omission extreme for
  // combinations, consecutive opens for kill rules.
  const bool combination = job.kind == JobKind::kCombination;
  const std::string column(combination ? kOmissionExtremeColumn : kConsecutiveOpensColumn);
  const TableValues values(stored, job.table, keys, {column},
                           combination ? kCombinationKeyColumn : kKillRuleKeyColumn, stored_path);
  std::vector<StoredExtreme> rows;
  for (const std::string& key : keys) rows.push_back({key, values.Get(key, column)});
  // The combination computation gets no pair bound; only the kill-rule call below takes one, for
  // 500 draws a bound of 499.
  if (combination) return ComputeCombinationExtremes(draws, rows, {});
  // The workshop bounds the pairs by its staging table's rows − 1: here the file's draws.
  return ComputeKillRuleExtremes(draws, rows, static_cast<int64_t>(draws.size()) - 1, {});
}

// Checks the kinds before reading either file, so a bad --kinds is reported even when the files
// are missing or broken. The draws become WorkshopDraws once and are shared by every job.
void RunExtremes(const ExtremesOptions& options) {
  const std::vector<Job> jobs = ChosenJobs(options.kinds);
  const std::vector<DrawFileLine> lines = ReadDrawFile(options.draws);
  if (lines.empty()) throw UsageError{options.draws + ": no draws to compute over"};
  const StoredValues stored = ReadStoredValues(options.store_values);

  WorkshopDraws draws;
  draws.Reserve(lines.size());
  // Each line's number texts are appended in file order.
  for (const DrawFileLine& line : lines) draws.AppendTexts(std::span<const std::string>(line.numbers));

  nlohmann::ordered_json results = nlohmann::ordered_json::array();
  // The text rows carry the names of the JSON fields as their header.
  if (!options.json) std::cout << "table\tkey\tshown_name\tcolumn\tstored\tnew\n";
  for (const Job& job : jobs) {
    // Each job's result rows are written in the order returned, tagged with the job's table name.
    for (const ExtremeRow& row : RunJob(job, draws, stored, options.store_values).rows) {
      if (options.json) {
        results.push_back({{"table", job.table},
                           {"key", row.key},
                           {"shown_name", row.shown_name},
                           {"column", row.column},
                           {"stored", row.stored},
                           {"new", row.new_value}});
      } else {
        std::cout << job.table << "\t" << row.key << "\t" << row.shown_name << "\t" << row.column << "\t"
                  << row.stored << "\t" << row.new_value << "\n";
      }
    }
  }
  // Indent of 2; ensure_ascii false keeps the Chinese captions readable, and invalid UTF-8 is
  // replaced instead of making dump throw.
  if (options.json) std::cout << results.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
}

}  // namespace

void AddExtremesCommands(CLI::App& app) {
  auto options = std::make_shared<ExtremesOptions>();
  CLI::App* command = app.add_subcommand(
      "extremes", "Recompute the stored extremes over the draws of a file and print every raised one");
  command->add_option("--draws", options->draws, "draw file: a period and the ten car numbers per line")->required();
  // Set before add_option, so a run without --kinds computes every kind.
  options->kinds = Captions();
  command->add_option("--kinds", options->kinds, "kinds to compute, comma-separated (default: all): " + Captions());
  command->add_option("--store-values", options->store_values,
                      "stored values as JSON: table → key → column → value (a value not given is empty)");
  command->add_flag("--json", options->json, "print the raised extremes as a JSON array");
  command->callback([options] { RunExtremes(*options); });
}

}  // namespace pk::cli
