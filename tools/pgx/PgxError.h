#pragma once

#include <stdexcept>
#include <string>

namespace pgx {

// What stops a command: one line naming the file (and the line of it, where there is one) and
// the reason. The tool prints it as it is and exits with a failure status.
class PgxError : public std::runtime_error {
 public:
  explicit PgxError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace pgx
