#include "platform/hosts/sdl/ToneQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace sdl {
namespace {

std::vector<ToneChange> Drain(ToneQueue& queue) {
  std::vector<ToneChange> taken;
  while (const auto change = queue.Front()) {
    taken.push_back(*change);
    queue.Pop();
  }
  return taken;
}

TEST(ToneQueueTest, GivesTheChangesInOrderOnce) {
  ToneQueue queue;
  EXPECT_FALSE(queue.Front());
  for (int round = 0; round < 3; ++round) {  // across the end of the ring
    for (uint16_t i = 1; i <= 40; ++i) queue.Push({uint64_t{i} * 10, i});
    const auto taken = Drain(queue);
    ASSERT_EQ(taken.size(), 40u);
    for (uint16_t i = 1; i <= 40; ++i) {
      EXPECT_EQ(taken[i - 1].When, uint64_t{i} * 10);
      EXPECT_EQ(taken[i - 1].Hz, i);
    }
    EXPECT_FALSE(queue.Front());
  }
}

// The changes that did not fit are lost, but the speaker ends at the last setting, due at once.
TEST(ToneQueueTest, FullQueueKeepsTheLastSetting) {
  for (uint16_t last : {0, 440}) {
    ToneQueue queue;
    for (uint16_t i = 1; i <= 100; ++i) queue.Push({uint64_t{i}, i});
    queue.Push({101, last});
    const auto taken = Drain(queue);
    ASSERT_EQ(taken.size(), ToneQueue::kCapacity + 1) << last;
    EXPECT_EQ(taken[ToneQueue::kCapacity - 1].Hz, ToneQueue::kCapacity) << last;
    EXPECT_EQ(taken.back().When, 0u) << last;
    EXPECT_EQ(taken.back().Hz, last) << last;
    EXPECT_FALSE(queue.Front()) << last;
  }
}

// A change pushed after an overflow, once there is room again, goes through the ring as usual
// and supersedes the one that was dropped.
TEST(ToneQueueTest, ChangeAfterAnOverflowTakesItsPlace) {
  ToneQueue queue;
  for (uint16_t i = 1; i <= ToneQueue::kCapacity + 1; ++i) queue.Push({i, i});
  ASSERT_TRUE(queue.Front());
  queue.Pop();
  queue.Push({500, 7});
  const auto taken = Drain(queue);
  ASSERT_EQ(taken.size(), ToneQueue::kCapacity);
  EXPECT_EQ(taken.back().When, 500u);
  EXPECT_EQ(taken.back().Hz, 7);
}

// One thread pushes while another takes: every change taken comes in order, and the last one
// taken is the last setting, however many were dropped on the way.
TEST(ToneQueueTest, ProducerAndConsumerOnTwoThreads) {
  constexpr uint16_t kChanges = 20000;
  ToneQueue queue;
  std::atomic<bool> done{false};
  std::thread producer([&] {
    for (uint16_t i = 1; i <= kChanges; ++i) queue.Push({i, i});
    done = true;
  });
  std::vector<ToneChange> taken;
  for (bool last = false; !last;) {
    last = done;  // read before the final pass, which then sees every change
    for (const ToneChange& change : Drain(queue)) taken.push_back(change);
  }
  producer.join();
  ASSERT_FALSE(taken.empty());
  EXPECT_EQ(taken.back().Hz, kChanges);
  for (std::size_t i = 1; i < taken.size(); ++i) EXPECT_GT(taken[i].Hz, taken[i - 1].Hz) << i;
}

}  // namespace
}  // namespace sdl
