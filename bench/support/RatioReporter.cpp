/*
 * Collects benchmark times while the runs are reported, then prints a table of ratios at the end.
 * Compare fills a shared list during static initialisation, ReportRuns keeps the fastest time
 * under each name, and Finalize joins the two by name, leaving out pairs with a side that was not
 * timed.
 */
#include "bench/support/RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace bench {

// The function-local static is built on the first call, so Compare works from another file's
// static initialiser whatever order those run in.
std::vector<RatioReporter::Comparison>& RatioReporter::Comparisons() {
  static std::vector<Comparison> comparisons;
  return comparisons;
}

bool RatioReporter::Compare(std::string name, std::string reference, double target) {
  Comparisons().push_back({std::move(name), std::move(reference), target});
  return true;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
    // The adjusted time is in the run's own unit: 250 in nanoseconds, divided by 1e9, gives 2.5e-7
    // seconds.
    const double s = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    const auto [it, added] = seconds_.try_emplace(run.benchmark_name(), s);
    if (!added) it->second = std::min(it->second, s);
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  char line[200];
  std::snprintf(line, sizeof line, "\n%-28s %-24s %8s %10s\n", "Benchmark", "Reference", "Ratio",
                "Target");
  out << line;
  for (const Comparison& c : Comparisons()) {
    const auto name = seconds_.find(c.Name), reference = seconds_.find(c.Reference);
    if (name == seconds_.end() || reference == seconds_.end()) continue;  // filtered out
    const double ratio = name->second / reference->second;
    char target[32] = "";
    if (c.Target > 0)
      std::snprintf(target, sizeof target, "%.2f %s", c.Target, ratio <= c.Target ? "ok" : "OVER");
    std::snprintf(line, sizeof line, "%-28s %-24s %8.3f %10s\n", c.Name.c_str(),
                  c.Reference.c_str(), ratio, target);
    out << line;
  }
}

}  // namespace bench
