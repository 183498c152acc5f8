#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// The console output, then every registered benchmark's time as a ratio to its reference,
// both measured in the same run: these machines are too noisy for absolute times to mean much.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Reports `name` (a benchmark name as it is printed) against `reference`. A `target` above 0
  // is the largest acceptable ratio and is printed beside it. Returns true, for static
  // registration.
  static bool Compare(std::string name, std::string reference, double target = 0);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Comparison {
    std::string Name, Reference;
    double Target;
  };
  static std::vector<Comparison>& Comparisons();

  // The fastest repetition of every benchmark seen, in seconds per iteration.
  std::map<std::string, double> seconds_;
};

}  // namespace bench

// Registers a benchmark function and the reference it is reported against (both by function
// name), with an optional target ratio.
#define BEVEL_BENCHMARK_AGAINST(function, reference, ...) \
  BENCHMARK(function);                                    \
  [[maybe_unused]] static const bool function##Compared = \
      ::bench::RatioReporter::Compare(#function, #reference __VA_OPT__(, ) __VA_ARGS__)
