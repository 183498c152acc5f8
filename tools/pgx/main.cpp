// pgx: makes and inspects the toolkit's bitmap font files.
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "tools/pgx/CommandLine.h"
#include "tools/pgx/ExitStatus.h"
#include "tools/pgx/FontReader.h"
#include "tools/pgx/PgxConverter.h"
#include "tools/pgx/PgxError.h"
#include "tools/pgx/PgxFile.h"
#include "tools/pgx/PgxMetrics.h"
#include "tools/pgx/PgxSpecimen.h"

namespace {

using namespace pgx;

void Run(const ConvertCommand& c) {
  const Conversion conversion =
      PgxConverter::Convert(FontReader::ReadFile(c.Font), c.Options, c.Font);
  // The changes are printed only after this returns, so if it throws, none are reported.
  PgxFile::Write(c.Pgx, conversion.Font);
  for (const std::string& change : conversion.Changes) std::cout << change << "\n";
}

void Run(const MetricsCommand& c) { PgxMetrics::Print(PgxFile::Read(c.Pgx), c.Pgx, std::cout); }

void Run(const SpecimenCommand& c) {
  PgxSpecimen(PgxFile::Read(c.Pgx), c.Pgx, c.Text, c.Scale).WritePng(c.Png);
}

void Run(HelpCommand) { std::cout << CommandLine::Usage(); }

void Run(VersionCommand) { std::cout << CommandLine::Version(); }

}  // namespace

int main(int argc, char** argv) {
  return ExitStatus::Of(
      [argc, argv] {
        // Skips the program name, so argc must be at least 1; with argc 3, args holds two strings.
        const std::vector<std::string> args(argv + 1, argv + argc);
        // The type of the parsed command picks the Run overload at compile time, so a new kind of
        // command needs its own overload here.
        std::visit([](const auto& command) { Run(command); }, CommandLine::Parse(args));
        // Output may sit in a buffer until now, so a full disk might show only at this flush; a
        // stream that failed earlier also tests false here.
        if (!std::cout.flush()) throw PgxError("pgx: cannot write to standard output");
      },
      std::cerr);
}
