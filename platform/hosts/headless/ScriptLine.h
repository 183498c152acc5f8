#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/headless/Step.h"

namespace headless {

// One line of a script being parsed: its words, and the steps it adds to the script. Every
// accessor checks what it reads and throws ScriptError, naming the line, when it is wrong.
//
// Words are separated by blanks. A `#` that begins a word (at the start of the line or after a
// blank) starts a comment, except as the key that `key` names: `key #` is the key `#`. The text
// of `type` and `clipboard` is taken verbatim (see Verbatim), comment marks and all.
class ScriptLine {
 public:
  // `text` must outlive the line; `out` receives its steps.
  ScriptLine(int number, std::string_view text, std::vector<Step>& out);

  bool Empty() const { return words_.empty(); }
  std::size_t Size() const { return words_.size(); }
  std::string_view Word(std::size_t index) const { return words_[index]; }
  // The text after word `index` and one space, exactly as written: blanks and `#` are part of
  // it, only the CR of a CRLF line end is not. Empty when the line ends at the word.
  std::string_view Verbatim(std::size_t index) const;

  [[noreturn]] void Fail(const std::string& what) const;
  void Add(Action a) const { out_.push_back({number_, std::move(a)}); }

  // Checks that there are `least` to `most` words after the first `first`, which name the
  // command `name`.
  void Arguments(std::string_view name, std::size_t first, std::size_t least,
                 std::size_t most) const;
  // Word `index` as a whole decimal number from `least` to `most`; `what` names it in errors.
  long long Number(std::size_t index, std::string_view what, long long least, long long most) const;
  int X(std::size_t index, std::string_view what = "x") const;
  int Y(std::size_t index, std::string_view what = "y") const;
  uint8_t Colour(std::size_t index) const;
  uint32_t Ms(std::size_t index) const;

  static std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

 private:
  int number_;
  std::string_view text_;  // the whole line as written
  std::vector<std::string_view> words_;
  std::vector<Step>& out_;
};

}  // namespace headless
