#include "tools/pgx/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <vector>

#include "tools/pgx/PgxSpecimen.h"

namespace pgx {

namespace {

// A command's files and options, split apart but not yet checked against the command.
struct Arguments {
  std::vector<std::string> Files;
  std::map<std::string, std::string> Options;  // without the leading "--"
};

Arguments Split(std::span<const std::string> args) {
  Arguments a;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!args[i].starts_with("--")) {
      a.Files.push_back(args[i]);
      continue;
    }
    if (i + 1 == args.size()) throw UsageError(args[i] + " needs a value");
    if (!a.Options.emplace(args[i].substr(2), args[i + 1]).second)
      throw UsageError(args[i] + " is given twice");
    ++i;
  }
  return a;
}

void Expect(const Arguments& a, const std::string& command, std::size_t files,
            std::initializer_list<const char*> options) {
  if (a.Files.size() != files)
    throw UsageError(command + " takes " + std::to_string(files) + " file" +
                     (files == 1 ? "" : "s") + ", not " + std::to_string(a.Files.size()));
  for (const auto& [name, value] : a.Options)
    if (std::find(options.begin(), options.end(), name) == options.end())
      throw UsageError(command + " has no option --" + name);
}

int Integer(const Arguments& a, const std::string& name, int low, int high) {
  const auto found = a.Options.find(name);
  if (found == a.Options.end()) throw UsageError("--" + name + " is missing");
  const std::string& text = found->second;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    throw UsageError("--" + name + " must be a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", not \"" + text + "\"");
  return value;
}

Command Convert(const Arguments& a) {
  Expect(a, "convert", 2, {"baseline"});
  return ConvertCommand{a.Files[0], a.Files[1], Integer(a, "baseline", 0, 12)};
}

Command Metrics(const Arguments& a) {
  Expect(a, "metrics", 1, {});
  return MetricsCommand{a.Files[0]};
}

Command Specimen(const Arguments& a) {
  Expect(a, "specimen", 2, {"text", "scale"});
  const auto text = a.Options.find("text");
  if (text == a.Options.end()) throw UsageError("--text is missing");
  const int scale =
      a.Options.contains("scale") ? Integer(a, "scale", 1, PgxSpecimen::kMaxScale) : 1;
  return SpecimenCommand{a.Files[0], a.Files[1], text->second, scale};
}

}  // namespace

Command CommandLine::Parse(std::span<const std::string> args) {
  if (args.empty()) throw UsageError("no command");
  const Arguments a = Split(args.subspan(1));
  if (args[0] == "convert") return Convert(a);
  if (args[0] == "metrics") return Metrics(a);
  if (args[0] == "specimen") return Specimen(a);
  throw UsageError("unknown command \"" + args[0] + "\"");
}

const char* CommandLine::Usage() {
  return "usage: pgx convert FONT.bdf OUT.pgx --baseline ROW\n"
         "       pgx metrics FONT.pgx\n"
         "       pgx specimen FONT.pgx OUT.png --text TEXT [--scale N]\n"
         "convert: characters 32..125 of a BDF font into 13 x 13 cells, each glyph's baseline\n"
         "  on cell row ROW (0..12); a hot-key underline is drawn at row 11.\n"
         "metrics: advance widths and ink extents of a font file.\n"
         "specimen: TEXT drawn in the font as a PNG, each pixel N x N (1..16, default 1).\n";
}

}  // namespace pgx
