/*
 * Places date.dat, the extremes store, in the data folder at start-up. It compares the stamp of
 * the carried copy with Last_Update in the ini file. When the carried copy is newer or no stamp is
 * readable, it deletes the old file, writes the embedded zip, and extracts date.dat through a
 * ".part" file. The new stamp is recorded only after the rename lands. RestoreDeliveredStore first
 * moves a damaged store aside, so the exists check fails and extraction always runs.
 */
#include "store/database_preparation.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/ini.h"
#include "store/embedded_archive.h"
#include "store/store_files.h"
#include "store/zip_file.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace pk {

namespace {

constexpr std::string_view kArchiveFileName = "date.zip";
constexpr std::string_view kIniSection = "Date";
constexpr std::string_view kIniKey = "Last_Update";

#ifdef _WIN32
void MarkHidden(const std::string& path) {
  // The path text is taken as UTF-8 and converted to a wide path for the Windows calls.
  const std::filesystem::path file(std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
  const DWORD attributes = GetFileAttributesW(file.c_str());
  // Adds the hidden flag to the attributes the file already has, keeping the others.
  if (attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributesW(file.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
}
#else
// Linux file systems have no hidden flag (only a leading dot, and the name must stay
// date.dat): nothing to do.
void MarkHidden(const std::string&) {}
#endif

bool WriteBytes(const std::string& path, std::span<const unsigned char> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // The stream is checked after close, so a failed open, write or flush all return false.
  return static_cast<bool>(out);
}

}  // namespace

DateTime BuiltInDataStamp() { return MakeDateTime(2015, 4, 5, 16, 24, 11); }

std::optional<DateTime> StoredLastUpdate(const IniFile& ini) { return ParseDateTimeText(ini.Read(kIniSection, kIniKey)); }

PreparationResult PrepareDatabaseFile(const std::string& home, DateTime builtInStamp, const IniFile& ini) {
  return PrepareDatabaseFile(home, builtInStamp, ini, EmbeddedExtremesArchive());
}

PreparationResult PrepareDatabaseFile(const std::string& home, DateTime builtInStamp, const IniFile& ini,
                                      std::span<const unsigned char> archive) {
  const std::string storePath = DataFilePath(home, kExtremesFileName);
  std::error_code error;
  if (std::filesystem::exists(storePath, error)) {
    // A missing or unreadable stamp counts as the earliest time: the carried copy is newer.
    const std::optional<DateTime> lastUpdate = StoredLastUpdate(ini);
    // Equal stamps give a difference of 0, so the file in place is kept. Only a strictly later
    // built-in stamp replaces it.
    const bool carriedIsNewer = !lastUpdate || builtInStamp.seconds - lastUpdate->seconds > 0;
    if (!carriedIsNewer) return PreparationResult::KeptExisting;
    std::filesystem::remove(storePath, error);
    // The old file stays in place when it cannot be removed.
    if (error) return PreparationResult::NotDeletable;
  }

  // Extracted under a temporary name and renamed, so that a crash never leaves a
  // half-written date.dat behind.
  const std::string archivePath = DataFilePath(home, kArchiveFileName);
  const std::string partialPath = storePath + ".part";
  // If writing the zip fails, extraction is skipped entirely.
  bool extracted = WriteBytes(archivePath, archive) && ExtractZipEntry(archivePath, kExtremesFileName, partialPath);
  if (extracted) {
    // The rename puts the complete file in place in one step. A failed rename counts as a failed
    // extraction.
    std::filesystem::rename(partialPath, storePath, error);
    extracted = !error;
  }
  if (extracted) {
    MarkHidden(storePath);
    // The stamp is written only after success. After a failure, the next start compares against
    // the old stamp, or finds none, and tries again.
    ini.Write(kIniSection, kIniKey, DateTimeText(builtInStamp));
  } else {
    std::filesystem::remove(partialPath, error);
  }
  // The zip is removed whether or not extraction worked.
  std::filesystem::remove(archivePath, error);
  return extracted ? PreparationResult::Extracted : PreparationResult::ExtractFailed;
}

PreparationResult RestoreDeliveredStore(const std::string& home, DateTime builtInStamp, const IniFile& ini) {
  const std::string storePath = DataFilePath(home, kExtremesFileName);
  std::error_code error;
  if (std::filesystem::exists(storePath, error)) {
    // The error code form means a failed move returns ExtractFailed instead of throwing.
    std::filesystem::rename(storePath, storePath + kDamagedStoreSuffix, error);
    if (error) return PreparationResult::ExtractFailed;
  }
  // The store is gone or moved by now, so the preparation skips the stamp comparison and extracts.
  return PrepareDatabaseFile(home, builtInStamp, ini);
}

}  // namespace pk
