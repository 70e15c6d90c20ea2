// What the digitizer thread does per report beyond reading the report's
// values: the tip's state machine, and at a tip change the mapping to the
// desktop. Recorded report sequences of the test devices (a pen hovering,
// tapping and drawing; two fingers on a multi-touch screen) are read once
// by the reference, which only reads the values the state machine reads,
// and once through DigitizerDevices with the mapping. Prints the ratio.
//
//   build/native/bench/qpad_digitizer_bench [Google Benchmark options]

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "hook/digitizer.h"
#include "tests/support/digitizer_descriptors.h"
#include "tests/support/hid_descriptor.h"

namespace {

using qpad::hook::DigitizerDevices;
using qpad::hook::DigitizerLayout;
using qpad::hook::DigitizerMerge;
using qpad::testing::HidDescriptor;
using qpad::testing::HidReport;
namespace hk = qpad::hook;

constexpr int kReports = 4000;

struct Recording {
  HidDescriptor descriptor;
  DigitizerLayout layout;
  std::vector<HidReport> reports;
  explicit Recording(std::vector<uint8_t> bytes)
      : descriptor(std::move(bytes)), layout(hk::DescribeDigitizer(descriptor)) {}
};

// A pen: 20 reports hovering, 20 touching (drawing), round and round.
const Recording& Pen() {
  static const Recording recording = [] {
    Recording r(qpad::testing::PenDescriptor());
    for (int i = 0; i < kReports; ++i) {
      const bool tip = (i / 20) % 2 == 1;
      HidReport report(r.descriptor, 2);
      report.Set(1, hk::kHidDigitizerPage, 0x32, 1).Set(1, hk::kHidDigitizerPage, hk::kHidUsageTipSwitch, tip);
      report.Set(1, hk::kHidDesktopPage, hk::kHidUsageX, 1000 + 7 * i % 30000);
      report.Set(1, hk::kHidDesktopPage, hk::kHidUsageY, 2000 + 5 * i % 28000);
      report.Set(1, hk::kHidDigitizerPage, 0x30, tip ? 500 : 0);
      r.reports.push_back(report);
    }
    return r;
  }();
  return recording;
}

// Two fingers: the first down for 30 reports, the second joining for 10;
// the first's lift is reported, then reports of no contacts.
const Recording& Touch() {
  static const Recording recording = [] {
    Recording r(qpad::testing::MultiTouchDescriptor());
    for (int i = 0; i < kReports; ++i) {
      const int phase = i % 40;
      const bool first = phase < 30;
      const bool second = phase >= 10 && phase < 20;
      const uint32_t count = phase < 10 ? 1 : phase <= 20 ? 2 : phase <= 30 ? 1 : 0;
      HidReport report(r.descriptor, 1);
      report.Set(0, hk::kHidDigitizerPage, hk::kHidUsageContactCount, count);
      for (uint16_t slot = 0; slot < 2; ++slot) {
        const uint16_t c = r.layout.contacts[slot].collection;
        report.Set(c, hk::kHidDigitizerPage, hk::kHidUsageTipSwitch, slot == 0 ? first : second);
        report.Set(c, hk::kHidDigitizerPage, hk::kHidUsageContactId, slot + 3);
        report.Set(c, hk::kHidDesktopPage, hk::kHidUsageX, 100 + (i + 200 * slot) % 3900);
        report.Set(c, hk::kHidDesktopPage, hk::kHidUsageY, 200 + (i + 100 * slot) % 3800);
      }
      r.reports.push_back(report);
    }
    return r;
  }();
  return recording;
}

const Recording& Of(const benchmark::State& state) { return state.range(0) == 0 ? Pen() : Touch(); }

// The floor: the values the state machine reads, read and nothing decided.
void ReadValues(benchmark::State& state) {
  const Recording& r = Of(state);
  for (auto _ : state) {
    uint64_t sum = 0;
    for (const HidReport& report : r.reports) {
      if (r.layout.countCollection)
        sum += report.Value(*r.layout.countCollection, hk::kHidDigitizerPage, hk::kHidUsageContactCount).value_or(0);
      for (const DigitizerLayout::Contact& c : r.layout.contacts) {
        sum += report.Button(c.collection, hk::kHidDigitizerPage, hk::kHidUsageTipSwitch).value_or(false);
        if (c.hasId) sum += report.Value(c.collection, hk::kHidDigitizerPage, hk::kHidUsageContactId).value_or(0);
        sum += report.Value(c.collection, hk::kHidDesktopPage, hk::kHidUsageX).value_or(0);
        sum += report.Value(c.collection, hk::kHidDesktopPage, hk::kHidUsageY).value_or(0);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(r.reports.size()));
}

// The digitizer thread's work: the device's tip, and the mapping at each press and release.
void TipAndMap(benchmark::State& state) {
  const Recording& r = Of(state);
  const qpad::platform::Rect display{-1920, 0, 0, 1080};
  DigitizerMerge merge;
  DigitizerDevices devices(merge);
  devices.Arrived(1, r.layout);
  int64_t events = 0;
  for (auto _ : state) {
    for (const HidReport& report : r.reports) {
      if (std::optional<hk::TipEvent> e = devices.Report(1, report)) {
        benchmark::DoNotOptimize(hk::MapToDesktop(e->x, e->y, r.layout.x, r.layout.y, display));
        ++events;
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(r.reports.size()));
  state.counters["events_per_report"] =
      static_cast<double>(events) / static_cast<double>(state.iterations() * r.reports.size());
}

using qpad::bench::RatioReporter;

}  // namespace

int main(int argc, char** argv) {
  for (benchmark::internal::Benchmark* b :
       {benchmark::RegisterBenchmark("ReadValues", ReadValues), benchmark::RegisterBenchmark("TipAndMap", TipAndMap)})
    b->ArgName("touch")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const char* device : {"touch:0", "touch:1"}) {
    const double* read = reporter.Seconds(std::string("ReadValues/") + device);
    const double* full = reporter.Seconds(std::string("TipAndMap/") + device);
    if (!read || !full) continue;
    std::printf("%-5s %8.1f ns per report, %5.2f x reading its values\n",
                std::string(device) == "touch:0" ? "pen" : "touch", *full * 1e9 / kReports, *full / *read);
  }
  return 0;
}
