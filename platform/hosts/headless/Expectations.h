#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/hosts/headless/HeadlessHost.h"
#include "platform/hosts/headless/Step.h"
#include "platform/pc/Vga.h"

namespace headless {

// Judges a script's expectations. Each check returns what was expected and what was found, or
// nothing when the expectation holds.
class Expectations {
 public:
  explicit Expectations(const HeadlessHost& host) : host_(host) {}

  static std::optional<std::string> Check(const step::ExpectPixel& e, const pc::Vga& vga);
  static std::optional<std::string> Check(const step::ExpectRect& e, const pc::Vga& vga);
  static std::optional<std::string> Check(const step::ExpectClipboard& e, const std::string& held);
  // `status` is what the program returned, nothing while it still runs after `waitedMs`.
  static std::optional<std::string> Check(const step::ExpectEnded& e, std::optional<int> status,
                                          uint32_t waitedMs);
  // Looks among the tones since the previous tone check (or the start), then starts the next
  // look at `now`.
  std::optional<std::string> Check(const step::ExpectTone& e, uint64_t now);

  // Spans of one frequency that follow each other without a gap are one tone.
  static std::vector<ToneSpan> Merge(const std::vector<ToneSpan>& spans);

 private:
  static constexpr uint64_t kToneSlack = 2000;  // microseconds either way

  const HeadlessHost& host_;
  uint64_t mark_ = 0;
};

}  // namespace headless
