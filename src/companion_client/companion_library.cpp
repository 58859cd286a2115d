/*
 * Wraps a shared library opened with dlopen behind one mutex. Each public call converts its UTF-8
 * text to GBK, takes mutex_, and lets Bind open the library on the very first call and look up the
 * wanted export on that export's own first use. It then calls the export and turns the GBK answer
 * back into UTF-8 before the lock is released. A failure to load or bind comes back from Bind as a
 * message, which is reported only after the lock is dropped. StopReads alone bypasses the mutex
 * through atomics, and the SetSourceFile path reaches the library whether it is set before or
 * after loading.
 */
#include "companion_client/companion_library.h"

#include <dlfcn.h>

#include <cstdint>
#include <iterator>

#include "base/program_folder.h"
#include "base/gbk.h"

namespace pk {

namespace {

// Indexed by the Export enum, so the order here must match the enum's order.
constexpr const char* kExportNames[] = {"GetJXdate",     "Get_olddate", "Get_olddate1", "Get_olddate2",
                                        "Updatenewdate", "UpdateMDB",   "LocationMov",  "qelmora"};

// Adding or removing a name without touching the count stops the build here; the order itself is
// not checked.
static_assert(std::size(kExportNames) == 8);

using TextFunction = const char* (*)();
using TextOfTextFunction = const char* (*)(const char*);
using SkyFunction = const char* (*)(const char*, int32_t, int32_t);
using PairsFunction = void (*)(const char*);

// The library owns the answer and replaces it on the next call: copy it now. A null
// pointer is empty text.
std::string CopyAnswer(const char* gbk) { return gbk ? GbkToUtf8(gbk) : std::string(); }

// The exports beyond the eight are optional: a library without them is used as it is.
void HandOverSourceFile(void* handle, const std::filesystem::path& iniPath) {
  // A null handle means the library is not loaded yet; Bind calls this again right after loading,
  // so the path arrives whichever comes first.
  if (!handle || iniPath.empty()) return;
  using SourceFileFunction = void (*)(const char*);
  if (auto set = reinterpret_cast<SourceFileFunction>(dlsym(handle, "SetSourceFile"))) set(iniPath.c_str());
}

// A library without the export, or not yet loaded, gives empty text, which ReportLibraryMessage
// treats as nothing to tell.
std::string TakeLibraryMessage(void* handle) {
  auto take = handle ? reinterpret_cast<TextFunction>(dlsym(handle, "TakeMessage")) : nullptr;
  return take ? CopyAnswer(take()) : std::string();
}

std::string TakeReadFailure(void* handle) {
  auto failure = handle ? reinterpret_cast<TextFunction>(dlsym(handle, "ReadFailure")) : nullptr;
  return failure ? CopyAnswer(failure()) : std::string();
}

}  // namespace

// Only the path is resolved here; nothing is opened until the first call reaches Bind.
CompanionLibrary::CompanionLibrary(std::filesystem::path programFolder, UnavailableCallback onUnavailable,
                                   UnavailableCallback onLibraryMessage)
    : libraryPath_(CompanionLibraryPath(programFolder)),
      onUnavailable_(std::move(onUnavailable)),
      onLibraryMessage_(std::move(onLibraryMessage)) {}

// The export pointers in bound_ and stopReads_ die with the handle, so no call may still be
// running when this runs.
CompanionLibrary::~CompanionLibrary() {
  if (handle_) dlclose(handle_);
}

void* CompanionLibrary::Bind(Export which, std::string& message) {
  // Loading is tried once. A failed load is not retried: later calls stop at the handle check
  // below with an empty message, so the failure is reported only on the first call.
  if (!loadTried_) {
    loadTried_ = true;
    handle_ = dlopen(libraryPath_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      const char* reason = dlerror();
      message = "组件 " + libraryPath_.string() + " 无法加载" + (reason ? std::string("：") + reason : std::string());
      return nullptr;
    }
    // Done before any export runs, so the first call already reads the configured sources.
    HandOverSourceFile(handle_, sourceFile_);
    // Bound now, so that a stop never needs the lock a running call holds; a stop asked
    // for before the library was there reaches it here.
    stopReads_ = reinterpret_cast<StopFunction>(dlsym(handle_, "StopReads"));
    // StopReads writes stopped_ before loading stopReads_, and this side stores stopReads_ before
    // reading stopped_. With these sequentially consistent atomics, at least one of the two sides
    // makes the call.
    if (stopped_ && stopReads_.load()) stopReads_.load()(1);
  }
  if (!handle_) return nullptr;
  if (!bindTried_[which]) {
    bindTried_[which] = true;
    // Clears any pending error left by earlier dl calls before the lookup.
    dlerror();
    // A missing export is remembered as null, so the lookup and its message happen once per
    // export.
    bound_[which] = dlsym(handle_, kExportNames[which]);
    if (!bound_[which]) message = "组件 " + libraryPath_.string() + " 缺少函数 " + kExportNames[which];
  }
  return bound_[which];
}

template <typename Function, typename... Args>
std::string CompanionLibrary::CallForText(Export which, Args... args) {
  std::string message;
  std::string answer;
  {
    std::lock_guard lock(mutex_);
    // Copied while the lock is still held, because the next call from any thread replaces the
    // library's answer.
    if (void* symbol = Bind(which, message)) answer = CopyAnswer(reinterpret_cast<Function>(symbol)(args...));
  }
  // Outside the lock, so that the callback may call the library itself.
  Report(message);
  return answer;
}

void CompanionLibrary::Report(const std::string& message) const {
  if (!message.empty() && onUnavailable_) onUnavailable_(message);
}

void CompanionLibrary::ReportLibraryMessage(const std::string& message) const {
  if (message.empty()) return;
  if (onLibraryMessage_) {
    onLibraryMessage_(message);
  } else {
    Report(message);
  }
}

std::string CompanionLibrary::Qelmora(const std::string& utf8Draws, int slots, int offset) {
  const std::string gbk = Utf8ToGbk(utf8Draws);
  // gbk lives until the call returns, so its c_str stays valid for the library.
  return CallForText<SkyFunction>(kQelmora, gbk.c_str(), static_cast<int32_t>(slots), static_cast<int32_t>(offset));
}

void CompanionLibrary::GetJXdate(const std::string& pairs) {
  const std::string gbk = Utf8ToGbk(pairs);
  std::string message;
  {
    std::lock_guard lock(mutex_);
    // Nothing comes back, so there is no copy, but binding and reporting follow the same path as
    // CallForText.
    if (void* symbol = Bind(kGetJXdate, message)) reinterpret_cast<PairsFunction>(symbol)(gbk.c_str());
  }
  Report(message);
}

std::string CompanionLibrary::GetOldDate1(std::string* failure) {
  std::string answer = CallForText<TextFunction>(kGetOldDate1);
  std::string message;
  {
    std::lock_guard lock(mutex_);
    // Read in a second locked step after the call; when failure is asked for, this message is read
    // but not reported.
    message = TakeLibraryMessage(handle_);
    if (failure) *failure = TakeReadFailure(handle_);
  }
  // A caller that asks why tells the user itself, in its own words.
  if (!failure) ReportLibraryMessage(message);
  return answer;
}

void CompanionLibrary::StopReads(bool stop) {
  stopped_ = stop;
  // Needs no mutex, since stopped_ and stopReads_ are atomic; this is what lets it act while
  // another call holds mutex_.
  if (StopFunction function = stopReads_.load()) function(stop ? 1 : 0);
}

void CompanionLibrary::SetSourceFile(std::filesystem::path iniPath) {
  // Held because Bind reads sourceFile_ under the same lock.
  std::lock_guard lock(mutex_);
  sourceFile_ = std::move(iniPath);
  HandOverSourceFile(handle_, sourceFile_);
}

std::string CompanionLibrary::GetOldDate2(std::string* failure) {
  // Unlike GetOldDate1, the library's own message is not read here.
  std::string answer = CallForText<TextFunction>(kGetOldDate2);
  if (failure) {
    std::lock_guard lock(mutex_);
    *failure = TakeReadFailure(handle_);
  }
  return answer;
}

std::string CompanionLibrary::GetOldDate(const std::string& date) {
  const std::string gbk = Utf8ToGbk(date);
  return CallForText<TextOfTextFunction>(kGetOldDate, gbk.c_str());
}

std::string CompanionLibrary::UpdateNewDate() { return CallForText<TextFunction>(kUpdateNewDate); }

std::string CompanionLibrary::LocationMov() { return CallForText<TextFunction>(kLocationMov); }

std::string CompanionLibrary::UpdateMDB() { return CallForText<TextFunction>(kUpdateMDB); }

}  // namespace pk
