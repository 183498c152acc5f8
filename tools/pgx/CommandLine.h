#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <variant>

#include "tools/pgx/PgxConverter.h"

namespace pgx {

struct ConvertCommand {
  std::string Font, Pgx;
  ConvertOptions Options;
};

struct MetricsCommand {
  std::string Pgx;
};

struct SpecimenCommand {
  std::string Pgx, Png, Text;
  int Scale = 1;
};

struct HelpCommand {};
struct VersionCommand {};

using Command =
    std::variant<ConvertCommand, MetricsCommand, SpecimenCommand, HelpCommand, VersionCommand>;

// A command line that names no command, or not the arguments its command needs.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The tool's arguments (without the program name): a command, then its files and options in any
// order. An option with a value is "--name VALUE", "--name=VALUE", "-x VALUE" or "-xVALUE";
// after "--" every argument is a file. --help (-h) or --version (-V) anywhere before "--" asks
// for that alone.
class CommandLine {
 public:
  // Throws UsageError saying what is wrong.
  static Command Parse(std::span<const std::string> args);
  static const char* Usage();
  static const char* Version();  // "pgx VERSION\n"
};

}  // namespace pgx
