/*
 * Splits a line into words and reads them as checked values for the command parsers in Script. The
 * words are views into the line's text, which lets Verbatim find its way back from a word to the
 * raw characters after it. Every failed check ends in Fail, which adds the line number and throws.
 * Range limits are applied before values are narrowed, so the casts lose nothing.
 */
#include "platform/hosts/headless/ScriptLine.h"

#include <charconv>

#include "platform/hosts/headless/ScriptError.h"
#include "platform/pc/Vga.h"

namespace headless {

namespace {

constexpr long long kMaxMs = 24LL * 60 * 60 * 1000;  // a day of virtual time is plenty

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  // Trimming before each round leaves a word at the front, so `end` is at least 1 and the loop
  // moves on.
  for (text = Trim(text); !text.empty(); text = Trim(text)) {
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

}  // namespace

ScriptLine::ScriptLine(int number, std::string_view text, std::vector<Step>& out)
    : number_(number), text_(text), out_(out) {
  words_ = SplitWords(text);
  // The comment is every word from the first that begins with `#`.
  const std::size_t keyName = !words_.empty() && words_[0] == "key" ? 1 : words_.size();
  for (std::size_t i = 0; i < words_.size(); ++i) {
    // Only the word right after `key` is exempt: "key # # note" keeps `key` and the first `#`.
    if (words_[i].front() == '#' && i != keyName) {
      words_.resize(i);
      break;
    }
  }
}

std::string_view ScriptLine::Verbatim(std::size_t index) const {
  const std::string_view word = words_[index];
  std::string_view rest =
      text_.substr(static_cast<std::size_t>(word.data() - text_.data()) + word.size());
  if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
  if (rest.empty()) return rest;
  // A tab after the word is refused rather than taken as the separator; of two spaces, the second
  // belongs to the text.
  if (rest.front() != ' ') Fail(Quoted(word) + " needs one space before its text");
  rest.remove_prefix(1);
  return rest;
}

void ScriptLine::Fail(const std::string& what) const { throw ScriptError(number_, what); }

void ScriptLine::Arguments(std::string_view name, std::size_t first, std::size_t least,
                           std::size_t most) const {
  // Callers have matched the first `first` words before this, so the unsigned subtraction does not
  // wrap.
  const std::size_t got = words_.size() - first;
  if (got >= least && got <= most) return;
  std::string wanted = std::to_string(least);
  if (most != least) wanted += " or " + std::to_string(most);
  Fail(Quoted(name) + " needs " + wanted + (least == 1 && most == 1 ? " argument" : " arguments") +
       ", got " + std::to_string(got));
}

long long ScriptLine::Number(std::size_t index, std::string_view what, long long least,
                             long long most) const {
  const std::string_view word = words_[index];
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up: "12x" stops at the x and is not a number. A value too large
  // for long long is still all digits, so it passes here and gets the range message below.
  if (end != word.data() + word.size() || error == std::errc::invalid_argument)
    Fail(Quoted(word) + " is not a number");
  if (error == std::errc::result_out_of_range || value < least || value > most)
    Fail(std::string(what) + " " + std::string(word) + " is outside " + std::to_string(least) +
         ".." + std::to_string(most));
  return value;
}

int ScriptLine::X(std::size_t index, std::string_view what) const {
  return static_cast<int>(Number(index, what, 0, pc::Vga::kWidth - 1));
}

int ScriptLine::Y(std::size_t index, std::string_view what) const {
  return static_cast<int>(Number(index, what, 0, pc::Vga::kHeight - 1));
}

uint8_t ScriptLine::Colour(std::size_t index) const {
  return static_cast<uint8_t>(Number(index, "colour", 0, 15));
}

// The limit is 86,400,000, well within 32 bits.
uint32_t ScriptLine::Ms(std::size_t index) const {
  return static_cast<uint32_t>(Number(index, "time", 0, kMaxMs));
}

}  // namespace headless
