#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace sdl {

struct ToneChange {
  uint64_t When = 0;  // host microseconds; 0 is due at once
  uint16_t Hz = 0;
};

// The speaker's changes from the program's thread (the one producer) to the audio callback (the
// one consumer), lock-free, oldest first. A full queue drops the change pushed, but the latest
// setting still arrives: once the queue has run dry, Front gives it, stamped 0.
class ToneQueue {
 public:
  static constexpr std::size_t kCapacity = 64;

  // Producer.
  void Push(ToneChange change);
  // Consumer: the oldest change not yet popped, if any.
  std::optional<ToneChange> Front();
  // Consumer: takes the change Front gave last.
  void Pop();

 private:
  // The number of a change and its frequency in one word, so that they are read together. 48 bits
  // of numbers last for a change every microsecond for eight years.
  static constexpr int kHzBits = 16;
  struct Slot {
    ToneChange Change;
    uint64_t Number = 0;
  };

  std::array<Slot, kCapacity> slots_{};
  std::atomic<std::size_t> head_{0};  // written by the producer: slots pushed
  std::atomic<std::size_t> tail_{0};  // written by the consumer: slots popped
  std::atomic<uint64_t> latest_{0};   // the number and frequency of the last change pushed
  // Producer only.
  uint64_t pushed_ = 0;
  // Consumer only.
  uint64_t taken_ = 0;        // the number of the last change taken
  uint64_t frontNumber_ = 0;  // the number of the change Front gave last
  bool frontInSlot_ = false;
};

}  // namespace sdl
