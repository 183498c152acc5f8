#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <variant>

namespace pgx {

struct ConvertCommand {
  std::string Bdf, Pgx;
  int Baseline = 0;
};

struct MetricsCommand {
  std::string Pgx;
};

struct SpecimenCommand {
  std::string Pgx, Png, Text;
  int Scale = 1;
};

using Command = std::variant<ConvertCommand, MetricsCommand, SpecimenCommand>;

// A command line that names no command, or not the arguments its command needs.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The tool's arguments (without the program name): a command, its files, then options as
// "--name value" in any order.
class CommandLine {
 public:
  // Throws UsageError saying what is wrong.
  static Command Parse(std::span<const std::string> args);
  static const char* Usage();
};

}  // namespace pgx
