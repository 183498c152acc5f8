#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

namespace fuzz {

// Reads a fuzz input as a stream of values. Past the end every value reads as 0, so a harness
// never has to test how much is left before it takes something.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return at_ >= size_; }
  std::size_t Left() const { return Empty() ? 0 : size_ - at_; }

  template <typename T>
  T Take() {
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    const std::size_t n = Left() < sizeof(T) ? Left() : sizeof(T);
    if (n != 0) std::memcpy(&value, data_ + at_, n);
    at_ += sizeof(T);
    return value;
  }

  bool TakeBool() { return (Take<uint8_t>() & 1) != 0; }

  // A value from `lo` to `hi` (lo <= hi), near-uniform for ranges below 2^32.
  int64_t TakeInRange(int64_t lo, int64_t hi) {
    const uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
    const uint64_t raw = span <= std::numeric_limits<uint8_t>::max()    ? Take<uint8_t>()
                         : span <= std::numeric_limits<uint16_t>::max() ? Take<uint16_t>()
                         : span <= std::numeric_limits<uint32_t>::max() ? Take<uint32_t>()
                                                                        : Take<uint64_t>();
    const uint64_t offset = span == std::numeric_limits<uint64_t>::max() ? raw : raw % (span + 1);
    return static_cast<int64_t>(static_cast<uint64_t>(lo) + offset);
  }

  // A coordinate: mostly near the screen, sometimes at the edges of int, where sums overflow.
  int TakeCoordinate() {
    switch (Take<uint8_t>() & 7) {
      case 0:
        return Take<int>();
      case 1:
        return std::numeric_limits<int>::max() - Take<uint8_t>();
      case 2:
        return std::numeric_limits<int>::min() + Take<uint8_t>();
      default:
        return static_cast<int>(Take<int16_t>() % 800);
    }
  }

  // Up to `most` bytes as text.
  std::string_view TakeText(std::size_t most) {
    const std::size_t n = TakeInRange(0, static_cast<int64_t>(most));
    return TakeBytes(n);
  }

  std::string_view TakeBytes(std::size_t n) {
    if (n > Left()) n = Left();
    const std::string_view text(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return text;
  }

  std::string_view Rest() { return TakeBytes(Left()); }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace fuzz
