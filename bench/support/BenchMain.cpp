/*
 * Runs the benchmarks that the command line selects and prints them through RatioReporter; an
 * unrecognised argument ends it with 1.
 */
#include <benchmark/benchmark.h>

#include "bench/support/RatioReporter.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
