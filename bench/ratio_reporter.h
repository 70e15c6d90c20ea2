#pragma once
// The console reporter of the Google Benchmark programs, remembering each
// benchmark's time so that a program can print its ratio to a reference.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qpad::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

  // The time of one run, or the median of repeated runs.
  const double* Seconds(const std::string& name) const {
    for (const std::string& key : {name, name + "_median"}) {
      auto found = seconds.find(key);
      if (found != seconds.end()) return &found->second;
    }
    return nullptr;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) seconds[run.benchmark_name()] = run.real_accumulated_time / run.iterations;
  }
  std::map<std::string, double> seconds;
};

}  // namespace qpad::bench
