// pgx: makes and inspects the toolkit's bitmap font files.
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "tools/pgx/BdfReader.h"
#include "tools/pgx/CommandLine.h"
#include "tools/pgx/ExitStatus.h"
#include "tools/pgx/PgxConverter.h"
#include "tools/pgx/PgxError.h"
#include "tools/pgx/PgxFile.h"
#include "tools/pgx/PgxMetrics.h"
#include "tools/pgx/PgxSpecimen.h"

namespace {

using namespace pgx;

void Run(const ConvertCommand& c) {
  PgxFile::Write(c.Pgx, PgxConverter::Convert(BdfReader::ReadFile(c.Bdf), c.Baseline, c.Bdf));
}

void Run(const MetricsCommand& c) { PgxMetrics::Print(PgxFile::Read(c.Pgx), c.Pgx, std::cout); }

void Run(const SpecimenCommand& c) {
  PgxSpecimen(PgxFile::Read(c.Pgx), c.Pgx, c.Text, c.Scale).WritePng(c.Png);
}

}  // namespace

int main(int argc, char** argv) {
  return ExitStatus::Of(
      [argc, argv] {
        const std::vector<std::string> args(argv + 1, argv + argc);
        std::visit([](const auto& command) { Run(command); }, CommandLine::Parse(args));
        if (!std::cout.flush()) throw PgxError("pgx: cannot write to standard output");
      },
      std::cerr);
}
