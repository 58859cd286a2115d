#pragma once
// Whole-file writes that never leave half a file behind, and temporary folders.
#include <filesystem>
#include <string>

namespace pk {

// Writes the bytes to a new file beside path and renames it over path (keeping the old
// file's permissions), so that readers and a crash or full disk mid-write only ever see
// the old or the new file. False, with path untouched, when it cannot be written.
bool ReplaceFile(const std::string& path, const std::string& bytes);

// A new folder of its own under the system's temporary folder ("<prefix>-XXXXXX"),
// removed with everything in it at the end. Throws std::runtime_error when it cannot be
// created.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }
  // The path of a file in the folder.
  std::string File(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

 private:
  std::string path_;
};

}  // namespace pk
