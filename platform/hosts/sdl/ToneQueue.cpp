#include "platform/hosts/sdl/ToneQueue.h"

namespace sdl {

void ToneQueue::Push(ToneChange change) {
  ++pushed_;
  const std::size_t head = head_.load(std::memory_order_relaxed);
  if (head - tail_.load(std::memory_order_acquire) < kCapacity) {
    slots_[head % kCapacity] = {change, pushed_};
    head_.store(head + 1, std::memory_order_release);
  }
  // After the slot: a consumer that sees this number and an empty queue knows the change was
  // dropped.
  latest_.store(pushed_ << kHzBits | change.Hz, std::memory_order_release);
}

std::optional<ToneChange> ToneQueue::Front() {
  const uint64_t latest = latest_.load(std::memory_order_acquire);
  const std::size_t tail = tail_.load(std::memory_order_relaxed);
  frontInSlot_ = tail != head_.load(std::memory_order_acquire);
  if (frontInSlot_) {
    frontNumber_ = slots_[tail % kCapacity].Number;
    return slots_[tail % kCapacity].Change;
  }
  // The producer stores the latest word after the slot, so this may still hold a change older than
  // the one taken last.
  frontNumber_ = latest >> kHzBits;
  if (frontNumber_ <= taken_) return std::nullopt;
  return ToneChange{0, static_cast<uint16_t>(latest)};
}

void ToneQueue::Pop() {
  taken_ = frontNumber_;
  if (frontInSlot_)
    tail_.store(tail_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}

}  // namespace sdl
