/*
 * Finds a data file by name and reads it through a descriptor held until destruction. A bare name
 * is tried in a list of folders, and the first regular file that opens wins. The folders searched
 * and the notes on unsuitable files are kept along the way.
 */
#include "platform/pc/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace pc {

namespace {

namespace fs = std::filesystem;

// The folder of the running program, or nothing when the system does not say.
std::string ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : program.parent_path().string();
}

// Order is precedence: the current folder, the program's own, the font folder relative to it, then
// the one set at build time.
std::vector<std::string> SearchFolders() {
  std::vector<std::string> folders{"."};
  const std::string program = ProgramFolder();
  if (!program.empty()) {
    folders.push_back(program);
    // An installed program finds the package's fonts wherever the package was installed.
    folders.push_back((fs::path(program) / BEVEL_RELATIVE_FONT_DIR).lexically_normal().string());
  }
  folders.push_back(BEVEL_FONT_DIR);
  return folders;
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

DataFile::DataFile(std::string_view name) {
  const std::string file(name);
  // A name with a slash is a path already, so no folder is searched or recorded.
  if (file.find('/') != std::string::npos) {
    TryOpen(file);
    return;
  }
  for (const std::string& folder : SearchFolders()) {
    // Folders are compared as text, so one spelled the same twice is tried once.
    if (std::find(folders_.begin(), folders_.end(), folder) != folders_.end()) continue;
    folders_.push_back(folder);
    if (TryOpen(folder == "." ? file : folder + "/" + file)) return;
  }
}

DataFile::~DataFile() {
  if (fd_ >= 0) close(fd_);
}

bool DataFile::TryOpen(const std::string& path) {
  path_ = path;
  // Not blocking: opening a pipe would otherwise wait for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  // Checking the open descriptor, not the path, ensures that the file examined is the one read.
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    notes_.push_back(path + " is " + KindOf(status.st_mode) + ", not a file to read");
    close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

std::size_t DataFile::Read(void* out, std::size_t size) {
  auto* bytes = static_cast<char*>(out);
  std::size_t done = 0;
  // One read may deliver less than asked, so it repeats until the buffer is full. A short count
  // means end of file, an error or no open file.
  while (fd_ >= 0 && done < size) {
    const ssize_t n = read(fd_, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

}  // namespace pc
