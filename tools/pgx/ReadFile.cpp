/*
 * Reads a file as bytes, in blocks of up to 16384, into one string, and turns a failed open or
 * read into a PgxError worded from errno.
 */
#include "tools/pgx/ReadFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "tools/pgx/PgxError.h"

namespace pgx {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

[[noreturn]] void Fail(const std::string& file, const char* doing) {
  throw PgxError(file + ": cannot " + doing + ": " + std::strerror(errno));
}

}  // namespace

std::string ReadFile(const std::string& file) {
  std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
  if (!in) Fail(file, "open");
  std::string content;
  char buffer[1 << 14];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, in.get()))
    content.append(buffer, n);
  // A count of zero ends the loop at end of file and on error alike, so only this test tells them
  // apart.
  if (std::ferror(in.get())) Fail(file, "read");
  return content;
}

}  // namespace pgx
