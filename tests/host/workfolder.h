// A fresh folder for one test, removed afterwards, with the file checks the host's promises need.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

// Copying is forbidden because the destructor deletes the folder, and a second owner would delete
// it again.
class WorkFolder {
 public:
  WorkFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbel-test-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable string.
    path_ = mkdtemp(pattern.data());
  }
  ~WorkFolder() { std::filesystem::remove_all(path_); }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& path() const { return path_; }

  // Replaces an existing file. The temporary stream closes at the end of the statement, so a child
  // started afterwards reads the full content.
  std::string write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
    return (path_ / name).string();
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Includes subfolders and hidden entries; the set makes comparisons independent of the
  // directory's order.
  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) found.insert(entry.path().filename());
    return found;
  }

 private:
  std::filesystem::path path_;
};

inline int lineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  // A last line without a newline counts too: empty text gives 0, "a\n" gives 1 and "a\nb" gives
  // 2.
  return lines + (!text.empty() && text.back() != '\n');
}
