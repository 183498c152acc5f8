/*
 * Runs a table of commands through ExitStatus::Of and checks the status it returns and the text it
 * writes to the given stream, for a normal return and for four kinds of exception.
 */
#include "tools/pgx/ExitStatus.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/pgx/CommandLine.h"
#include "tools/pgx/PgxError.h"

namespace pgx {
namespace {

TEST(ExitStatusTest, EveryFailureIsOneLineAndAFailureStatus) {
  struct Case {
    const char* What;
    std::function<void()> Command;
    int Status;
    std::string Output;
  };
  // A PgxError message already opens with the file it concerns, so it is printed without the "pgx:
  // " prefix the other failures get.
  const Case cases[] = {
      {"success", [] {}, 0, ""},
      {"usage", [] { throw UsageError("no command"); }, 2,
       std::string("pgx: no command\n") + CommandLine::Usage()},
      {"pgx error", [] { throw PgxError("f.bdf:3: reason"); }, 1, "f.bdf:3: reason\n"},
      {"out of memory", [] { throw std::bad_alloc(); }, 1, "pgx: out of memory\n"},
      {"other", [] { throw std::length_error("too long"); }, 1, "pgx: too long\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream err;
    EXPECT_EQ(ExitStatus::Of(c.Command, err), c.Status) << c.What;
    EXPECT_EQ(err.str(), c.Output) << c.What;
  }
}

}  // namespace
}  // namespace pgx
