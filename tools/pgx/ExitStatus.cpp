/*
 * Runs a command and maps the type of whatever std::exception it throws to a message and an exit
 * status.
 */
#include "tools/pgx/ExitStatus.h"

#include <exception>
#include <new>

#include "tools/pgx/CommandLine.h"
#include "tools/pgx/PgxError.h"

namespace pgx {

int ExitStatus::Of(const std::function<void()>& command, std::ostream& err) {
  // The order of the handlers matters: std::exception is a base of the others and would take them
  // if it came first.
  try {
    command();
    return 0;
  } catch (const UsageError& e) {
    err << "pgx: " << e.what() << "\n" << CommandLine::Usage();
    return 2;
  } catch (const PgxError& e) {
    err << e.what() << "\n";
    return 1;
  } catch (const std::bad_alloc&) {
    err << "pgx: out of memory\n";
    return 1;
  } catch (const std::exception& e) {
    err << "pgx: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace pgx
