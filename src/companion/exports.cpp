// The exported C interface of the companion library. Texts cross it as zero-terminated
// GBK; inside they are UTF-8. Every text-returning export keeps its latest answer in a
// slot of its own: the pointer it returns stays valid until the next call of the same
// export, and the caller never frees it. The state is not locked: the program calls the
// exports one at a time.
#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include "base/gbk.h"
#include "base/page_fetcher.h"
#include "companion/history_scrapers.h"
#include "companion/library_context.h"
#include "companion/position_extremes_table.h"
#include "companion/sky_nine_code.h"

#define QELMORA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct LibraryState {
  pk::PositionExtremesTable positionExtremes;
  // Handed out (and then emptied) by UpdateMDB; nothing else sets it.
  std::string mdbText;
  std::mt19937 random{static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count())};

  std::string drawPageAnswer, bulletinAnswer, dayListAnswer, newestDrawAnswer, locationAnswer, mdbAnswer, skyAnswer;
  std::string messageAnswer;
  // Why the latest draw fetch (Get_olddate1 / Get_olddate2) answered nothing.
  std::string readFailure, readFailureAnswer;
};

// Created when the library is loaded, freed when it is unloaded.
LibraryState state;

std::string FromGbk(const char* gbk) { return gbk ? pk::GbkToUtf8(gbk) : std::string(); }

// Stores the answer of work() in GBK in slot and returns the slot's text. No exception
// crosses the C interface: a failure answers empty text.
template <typename Work>
const char* Keep(std::string& slot, Work&& work) {
  try {
    slot = pk::Utf8ToGbk(work());
  } catch (...) {
    slot.clear();
  }
  return slot.c_str();
}

}  // namespace

QELMORA_EXPORT void GetJXdate(const char* pairs) {
  try {
    state.positionExtremes.Fill(FromGbk(pairs));
  } catch (...) {
    state.positionExtremes.Fill({});
  }
}

// A draw fetch that also keeps why it found nothing: the first read that failed, or a
// page read whole that held no draws.
template <typename Scrape>
const char* KeepDraws(std::string& slot, Scrape&& scrape) {
  pk::ForgetPageReadFailure();
  const char* answer = Keep(slot, scrape);
  state.readFailure.clear();
  if (!*answer) {
    state.readFailure = pk::PageReadFailure();
    if (state.readFailure.empty()) state.readFailure = "页面中没有可用的开奖数据";
  }
  return answer;
}

QELMORA_EXPORT const char* Get_olddate1() { return KeepDraws(state.drawPageAnswer, [] { return pk::ScrapeDrawPage(); }); }

QELMORA_EXPORT const char* Get_olddate2() {
  return KeepDraws(state.bulletinAnswer, [] { return pk::ScrapeBulletinPages(); });
}

QELMORA_EXPORT const char* Get_olddate(const char* date) {
  return Keep(state.dayListAnswer, [date] { return pk::ScrapeDayDrawList(FromGbk(date)); });
}

QELMORA_EXPORT const char* LocationMov() { return Keep(state.locationAnswer, [] { return std::string(); }); }

QELMORA_EXPORT const char* UpdateMDB() {
  // The kept text is GBK already; hand it over and empty it.
  state.mdbAnswer = std::move(state.mdbText);
  state.mdbText.clear();
  return state.mdbAnswer.c_str();
}

QELMORA_EXPORT const char* Updatenewdate() {
  return Keep(state.newestDrawAnswer, [] { return pk::ScrapeNewestDraw(state.random); });
}

QELMORA_EXPORT const char* qelmora(const char* draws, int32_t slotCount, int32_t offset) {
  return Keep(state.skyAnswer, [=] { return pk::SkyNineCode(FromGbk(draws), slotCount, offset); });
}

// Beyond the eight: the program names its settings file right after loading the library
// (the path as the file system writes it, not GBK), and takes the text of a message box
// the library would have shown.
QELMORA_EXPORT void SetSourceFile(const char* iniPath) {
  try {
    if (iniPath && *iniPath) pk::SetScraperSourceFile(iniPath);
  } catch (...) {
  }
}

QELMORA_EXPORT const char* TakeMessage() {
  return Keep(state.messageAnswer, [] { return pk::TakeLibraryMessage(); });
}

// Why the latest draw fetch answered nothing; empty when it answered draws.
QELMORA_EXPORT const char* ReadFailure() { return Keep(state.readFailureAnswer, [] { return state.readFailure; }); }

// A stop the program sets from its window thread while a draw fetch runs on a worker:
// the reads in flight end within about a second, and new ones at once, until it is
// cleared. The only export that may be called while another one runs.
QELMORA_EXPORT void StopReads(int32_t stop) { pk::StopPageReads(stop != 0); }
