#pragma once

#include <string>

namespace pgx {

// The whole content of a file. Throws PgxError naming the file and the system's reason when it
// cannot be opened or read (a folder, for one, opens but does not read).
std::string ReadFile(const std::string& file);

}  // namespace pgx
