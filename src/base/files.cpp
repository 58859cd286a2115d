/*
 * Writes a file by way of a uniquely named sibling that is renamed into place, and makes throwaway
 * folders that remove themselves.
 */
#include "base/files.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <stdlib.h>
#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

namespace pk {

namespace {

std::string TemporaryPathBeside(const std::string& path) {
  std::random_device random;
  char suffix[32];
  // Eight hex digits from the random device keep concurrent writers to the same path apart.
  std::snprintf(suffix, sizeof suffix, ".%08x.tmp", random());
  return path + suffix;
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& bytes) {
  namespace fs = std::filesystem;
  const std::string temporary = TemporaryPathBeside(path);
  // Mode x fails when the file already exists, so an existing file is never written over.
  std::FILE* file = std::fopen(temporary.c_str(), "wbx");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
#if __has_include(<unistd.h>)
  ok = ok && ::fsync(::fileno(file)) == 0;
#endif
  // fclose runs first so the file is closed even when a write has already failed.
  ok = std::fclose(file) == 0 && ok;
  std::error_code error;
  if (ok) {
    const fs::file_status existing = fs::status(path, error);
    if (!error && fs::exists(existing)) fs::permissions(temporary, existing.permissions(), error);
    // Permissions are copied only when they can be; failing to copy them does not fail the write.
    error.clear();
    fs::rename(temporary, path, error);
    ok = !error;
  }
  if (!ok) fs::remove(temporary, error);
  return ok;
}

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace pk
