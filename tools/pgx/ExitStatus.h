#pragma once

#include <functional>
#include <ostream>

namespace pgx {

// Runs a command of the tool and turns what it throws into one line on `err` and the status the
// tool exits with: 0 when it succeeds; 2 for a usage error, which the usage follows; 1 for
// anything else, a PgxError as it is and any other std::exception (running out of memory, for
// one) prefixed with "pgx: ".
class ExitStatus {
 public:
  static int Of(const std::function<void()>& command, std::ostream& err);
};

}  // namespace pgx
