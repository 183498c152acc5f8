#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bevel {

// A length-prefixed string of at most Capacity characters (255 for most fields, 80 for some
// captions), with the classic rules that the text fields rely on. Indexes are 1-based.
//
// - Anything that would grow the string past Capacity drops the characters pushed past the end:
//   construction cuts the source, Insert keeps the first Capacity characters of the result.
// - Insert at an index beyond the end appends; at an index below 1 it inserts at the front.
// - Delete and Copy from an index beyond the end do nothing or give an empty string; a count that
//   runs past the end stops there; a count of zero or less gives nothing. Delete from an index
//   below 1 does nothing, Copy from one starts at 1.
//
// Invariant: 0 <= Length() <= Capacity.
template <std::size_t Capacity = 255>
class ShortString {
  static_assert(Capacity >= 1 && Capacity <= 255, "the length is kept in one byte");

 public:
  static constexpr int MaxLength = static_cast<int>(Capacity);

  constexpr ShortString() = default;
  // Implicit, so that literals and other strings pass where a field's string is wanted.
  constexpr ShortString(std::string_view source) { Insert(source, 1); }
  constexpr ShortString(const char* source) : ShortString(std::string_view(source)) {}
  template <std::size_t Other>
  constexpr ShortString(const ShortString<Other>& source) : ShortString(source.View()) {}

  constexpr int Length() const { return length_; }
  constexpr bool Empty() const { return length_ == 0; }
  // Requires 1 <= index <= Length().
  constexpr char At(int index) const { return chars_[index - 1]; }
  constexpr std::string_view View() const { return {chars_.data(), length_}; }
  constexpr operator std::string_view() const { return View(); }

  constexpr void Insert(std::string_view source, int index) {
    const int at = std::clamp(index, 1, Length() + 1) - 1;
    const int copied = std::min(Size(source), MaxLength - at);
    const int kept = std::min(Length() - at, MaxLength - at - copied);  // of the tail
    // The source is taken aside first: it may be a view of this very string.
    std::array<char, Capacity> inserted;
    std::copy_n(source.begin(), copied, inserted.begin());
    std::copy_backward(chars_.begin() + at, chars_.begin() + at + kept,
                       chars_.begin() + at + copied + kept);
    std::copy_n(inserted.begin(), copied, chars_.begin() + at);
    length_ = static_cast<uint8_t>(at + copied + kept);
  }
  constexpr void Insert(char c, int index) { Insert(std::string_view(&c, 1), index); }
  constexpr void Append(std::string_view source) { Insert(source, Length() + 1); }
  constexpr void Append(char c) { Insert(c, Length() + 1); }

  constexpr void Delete(int index, int count) {
    if (index < 1 || index > Length() || count <= 0) return;
    const int removed = std::min(count, Length() - index + 1);
    std::copy(chars_.begin() + index - 1 + removed, chars_.begin() + Length(),
              chars_.begin() + index - 1);
    length_ = static_cast<uint8_t>(Length() - removed);
  }

  constexpr ShortString Copy(int index, int count) const {
    const int from = std::max(index, 1);
    if (from > Length() || count <= 0) return {};
    return ShortString(View().substr(from - 1, std::min(count, Length() - from + 1)));
  }

  // Keeps at most the first `length` characters.
  constexpr void Truncate(int length) {
    length_ = static_cast<uint8_t>(std::clamp(length, 0, Length()));
  }

  // The 1-based index of the first `c`, or 0 when there is none.
  constexpr int Pos(char c) const {
    const auto found = View().find(c);
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
  }
  constexpr bool Contains(char c) const { return Pos(c) != 0; }

  friend constexpr bool operator==(const ShortString& a, const ShortString& b) {
    return a.View() == b.View();
  }
  // Any other text: literals, std::string, string views, strings of another capacity.
  template <typename Text>
  requires(std::convertible_to<const Text&, std::string_view> &&
           !std::same_as<Text, ShortString>) friend constexpr bool
  operator==(const ShortString& a, const Text& b) {
    return a.View() == std::string_view(b);
  }

 private:
  static constexpr int Size(std::string_view s) {
    return static_cast<int>(std::min<std::size_t>(s.size(), Capacity));
  }

  std::array<char, Capacity> chars_{};
  uint8_t length_ = 0;
};

}  // namespace bevel
