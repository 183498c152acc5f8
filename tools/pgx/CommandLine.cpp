/*
 * Turns the program's arguments into one Command value, or throws UsageError with a message for
 * the user. A request for help or the version is looked for first; then the command's name is
 * checked and Splitter sorts the remaining words into files and options. Convert, Metrics or
 * Specimen then calls Expect before touching the files, because their indexing relies on the count
 * Expect has checked.
 */
#include "tools/pgx/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <vector>

#include "tools/pgx/PgxSpecimen.h"

namespace pgx {

namespace {

struct Option {
  const char* Name;
  char Letter;
  bool TakesValue;
};

// One table serves all commands, so "metrics --crop" splits without complaint and is refused later
// by Expect. Name is also the key in Arguments::Options, which makes the short and long spellings
// of an option one entry.
constexpr Option kOptions[] = {
    {"baseline", 'b', true}, {"widen", 'w', false}, {"crop", 'c', false},    {"text", 't', true},
    {"scale", 's', true},    {"help", 'h', false},  {"version", 'V', false},
};

// A command's files and options, split apart but not yet checked against the command.
struct Arguments {
  std::vector<std::string> Files;
  std::map<std::string, std::string> Options;  // by long name; a flag's value is empty
};

// Reads the arguments one by one, options by the table above.
class Splitter {
 public:
  // Keeps a reference to the command and a view of the arguments, so both must outlive the
  // Splitter. The arguments start after the command's name.
  Splitter(const std::string& command, std::span<const std::string> args)
      : command_(command), args_(args) {}

  // Call once: the result is moved out at the end. The index is a member because Take advances it
  // past a value standing in the next word.
  Arguments Run() {
    bool filesOnly = false;
    for (i_ = 0; i_ < args_.size(); ++i_) {
      const std::string& arg = args_[i_];
      // An empty word or a lone "-" counts as a file, as does everything after "--".
      if (filesOnly || arg.size() < 2 || arg[0] != '-')
        a_.Files.push_back(arg);
      else if (arg == "--")
        filesOnly = true;
      else if (arg.starts_with("--"))
        Long(arg);
      else
        Short(arg);
    }
    return std::move(a_);
  }

 private:
  // "--name", "--name VALUE" or "--name=VALUE".
  void Long(const std::string& arg) {
    // Splits at the first "=", so "--text=a=b" gives the value "a=b". Without "=", substr up to
    // npos yields the whole word.
    const std::size_t equals = arg.find('=');
    const std::string spelled = arg.substr(0, equals);
    const Option& option = Find(spelled);
    if (equals == std::string::npos)
      Take(option, spelled, std::nullopt);
    else
      Take(option, spelled, arg.substr(equals + 1));
  }

  // "-x", "-x VALUE", "-xVALUE", or flags together as "-xy".
  void Short(const std::string& arg) {
    // Flags are taken letter by letter until one needs a value, which swallows the rest of the
    // word: "-wb10" is widen, then baseline 10. With nothing left, as in "-wb", Take fetches the
    // next word.
    for (std::size_t k = 1; k < arg.size(); ++k) {
      const std::string spelled = std::string("-") + arg[k];
      const Option& option = Find(spelled);
      if (option.TakesValue) {
        Take(option, spelled,
             k + 1 < arg.size() ? std::optional<std::string>(arg.substr(k + 1)) : std::nullopt);
        return;
      }
      Take(option, spelled, std::nullopt);
    }
  }

  // The option "--name" or "-x" stands for.
  const Option& Find(const std::string& spelled) const {
    // Long names must match in full; "--base" does not stand for "--baseline".
    for (const Option& o : kOptions)
      if (spelled.starts_with("--") ? spelled.substr(2) == o.Name : spelled[1] == o.Letter)
        return o;
    throw UsageError(command_ + " has no option " + spelled);
  }

  // Records one option, first fetching its value from the next word if it was not attached. That
  // word is taken whatever it looks like, so a value may begin with "-". An attached empty value,
  // as in "--text=", counts as given.
  void Take(const Option& option, const std::string& spelled, std::optional<std::string> value) {
    if (option.TakesValue && !value) {
      if (i_ + 1 == args_.size()) throw UsageError(spelled + " needs a value");
      value = args_[++i_];
    }
    if (!option.TakesValue && value) throw UsageError(spelled + " takes no value");
    // emplace refuses a key already there, so "-b 10 --baseline 9" is caught as a repeat.
    if (!a_.Options.emplace(option.Name, value.value_or("")).second)
      throw UsageError("--" + std::string(option.Name) + " is given twice");
  }

  const std::string& command_;
  std::span<const std::string> args_;
  std::size_t i_ = 0;
  Arguments a_;
};

// Checks the file count and that each option given is one the command lists. Missing options are
// left to the code that reads them.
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
  // from_chars stops at the first character that does not fit, so the end test refuses "10x";
  // empty and overflowing text come back as errors.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    throw UsageError("--" + name + " must be a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", not \"" + text + "\"");
  return value;
}

// The baseline is required, since Integer throws when it is absent; the range 0 to 12 covers the
// 13 rows of a cell. Flags count by presence alone.
Command Convert(const Arguments& a) {
  Expect(a, "convert", 2, {"baseline", "widen", "crop"});
  return ConvertCommand{
      a.Files[0],
      a.Files[1],
      {Integer(a, "baseline", 0, 12), a.Options.contains("widen"), a.Options.contains("crop")}};
}

Command Metrics(const Arguments& a) {
  Expect(a, "metrics", 1, {});
  return MetricsCommand{a.Files[0]};
}

// The text must be given but may be empty; the scale falls back to 1.
Command Specimen(const Arguments& a) {
  Expect(a, "specimen", 2, {"text", "scale"});
  const auto text = a.Options.find("text");
  if (text == a.Options.end()) throw UsageError("--text is missing");
  const int scale =
      a.Options.contains("scale") ? Integer(a, "scale", 1, PgxSpecimen::kMaxScale) : 1;
  return SpecimenCommand{a.Files[0], a.Files[1], text->second, scale};
}

// --help or --version, wherever it stands before "--", whatever else the line holds.
std::optional<Command> Request(std::span<const std::string> args) {
  // Looks at whole words before any splitting, so a request succeeds even beside an unknown
  // command, while "-wh" is not recognised here.
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") return HelpCommand{};
    if (arg == "--version" || arg == "-V") return VersionCommand{};
  }
  return std::nullopt;
}

}  // namespace

Command CommandLine::Parse(std::span<const std::string> args) {
  if (std::optional<Command> request = Request(args)) return *request;
  if (args.empty()) throw UsageError("no command");
  const std::string& command = args[0];
  // Checked before splitting so that a mistyped command is reported ahead of its options, and so
  // that the last return below can only mean specimen.
  if (command != "convert" && command != "metrics" && command != "specimen")
    throw UsageError("unknown command \"" + command + "\"");
  const Arguments a = Splitter(command, args.subspan(1)).Run();
  if (command == "convert") return Convert(a);
  if (command == "metrics") return Metrics(a);
  return Specimen(a);
}

// The ranges and the default scale are written out by hand here, so a change to the limits in
// Convert or Specimen needs the same change in this text.
const char* CommandLine::Usage() {
  return "usage: pgx convert FONT OUT.pgx --baseline ROW [--widen] [--crop]\n"
         "       pgx metrics FONT.pgx\n"
         "       pgx specimen FONT.pgx OUT.png --text TEXT [--scale N]\n"
         "       pgx --help | --version\n"
         "convert: characters 32..125 of a BDF, PCF or gzipped PCF font into 13 x 13 cells, each\n"
         "  glyph's baseline on cell row ROW (0..12); a hot-key underline is drawn at row 11.\n"
         "  --widen (-w): an advance narrower than its glyph's ink grows to hold it.\n"
         "  --crop (-c): ink outside the cell (rows above or below it, columns past it) is cut;\n"
         "               the glyphs cut are named.\n"
         "metrics: advance widths and ink extents of a font file.\n"
         "specimen: TEXT drawn in the font as a PNG, each pixel N x N (1..16, default 1).\n"
         "Values follow as --baseline 10, --baseline=10, -b 10 or -b10; likewise -t TEXT, -s N.\n"
         "Flags go together: -wc.\n";
}

// PGX_VERSION is joined to its neighbours as adjacent literals, so it must be defined as a quoted
// string.
const char* CommandLine::Version() { return "pgx " PGX_VERSION "\n"; }

}  // namespace pgx
