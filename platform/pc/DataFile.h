#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// A program's data file, such as a font, open for reading. A bare name is looked for in the
// current folder, then beside the program, then in the installed package's font folder; a name
// with a folder in it is taken as it stands. Only regular files are opened: a folder, a pipe or a
// device of that name is passed over (a pipe could block the program for good) and described in
// Notes().
class DataFile {
 public:
  explicit DataFile(std::string_view name);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // The file opened, or the last place looked when none was.
  const std::string& Path() const { return path_; }
  // One line for each file of the name that was passed over, saying what it is.
  const std::vector<std::string>& Notes() const { return notes_; }
  // The folders looked in, in order.
  const std::vector<std::string>& Folders() const { return folders_; }

  // Reads up to `size` bytes; returns how many were read, fewer only at the file's end or on an
  // error.
  std::size_t Read(void* out, std::size_t size);

 private:
  bool TryOpen(const std::string& path);

  int fd_ = -1;
  std::string path_;
  std::vector<std::string> notes_;
  std::vector<std::string> folders_;
};

}  // namespace pc
