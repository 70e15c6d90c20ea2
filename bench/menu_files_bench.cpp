// Loading and saving a large menu, against the bare cost of reading the same
// file and splitting it into lines. Prints the ratio at the end.
//
//   scripts/bench.sh [Google Benchmark options]

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "shared/menu_files.h"
#include "tests/support/temp_folder.h"

namespace {

using qpad::BlankLines;
using qpad::DataFolder;
using qpad::Menu;
using qpad::MenuTable;

// The larger of the two registered sizes; main also registers kItems / 10, or 1000 items, and the
// ratio lines compare only this size.
constexpr int kItems = 10000;
const std::string kMenuName = "Bench";

// The Japanese item text is converted from this source's UTF-8 into code page 932 before it goes
// into the menu.
std::string Sjis(const std::string& utf8) { return qpad::platform::Utf8ToCp932(utf8).value(); }

// Items of every kind, about 100 bytes each, a fifth of them on two lines.
std::string MakeItem(int i) {
  const std::string n = std::to_string(i);
  // The remainder picks the item's form, so the five forms repeat in turn: item 7 gives 7 % 5 = 2,
  // a shortcut item. Form 1 embeds "\r\n", which puts one item in five on two lines.
  switch (i % 5) {
    case 0:
      return Sjis("[#定型文 " + n +
                  "#][M:]いつもお世話になっております。本日の資料をお送りしますので、ご確認ください。");
    case 1:
      return "[#Two lines " + n + "#][M:]First line of phrase " + n +
             "\r\nSecond line, with commas, \"quotes\", 100% + more, and a third clause";
    case 2:
      return "[#Shortcut " + n + "#][K:]Key=75: Ctrl  +Key2=67|Key=75: Ctrl  and some words after it";
    case 3:
      return "[#Program " + n + "#][F:]C:\\Windows\\System32\\notepad.exe C:\\Users\\Public\\Documents\\note" + n +
             ".txt";
    default:
      return "[#Page " + n + "#][I:]https://www.example.com/some/longer/path/to/page" + n + ".html?query=value&lang=ja";
  }
}

// Index 0 holds the main menu and index 1 the benchmark's menu, both unloaded; BigMenu fills index
// 1, and each load iteration starts from this same shape.
MenuTable EmptyTable() { return {Menu{{"Main"}, false}, Menu{{kMenuName}, false}}; }

// A generated menu on disk, made once per size.
struct BigMenu {
  qpad::testing::TempFolder folder;
  // Members initialize in declaration order, so folder has to be declared before data and path,
  // which both use its path.
  DataFolder data{folder.path()};
  MenuTable table = EmptyTable();
  std::filesystem::path path = qpad::platform::PathInFolder(folder.path(), kMenuName + ".csv");
  size_t bytes = 0;

  explicit BigMenu(int items) {
    for (int i = 1; i <= items; ++i) table[1].elements.push_back(MakeItem(i));
    for (Menu& menu : table) menu.loaded = true;
    // A failed save aborts the process, since every benchmark depends on this file; its size is
    // read only after the save.
    if (!qpad::SaveAllMenus(data, table).ok()) std::abort();
    bytes = std::filesystem::file_size(path);
  }
};

BigMenu& Big(int64_t items) {
  // Caches one BigMenu per item count, so each file is generated once across benchmarks and
  // iterations; menus[items] inserts an empty pointer on the first request for a size.
  static std::map<int64_t, std::unique_ptr<BigMenu>> menus;
  std::unique_ptr<BigMenu>& menu = menus[items];
  if (!menu) menu = std::make_unique<BigMenu>(static_cast<int>(items));
  return *menu;
}

BigMenu& Big(const benchmark::State& state) { return Big(state.range(0)); }

void SetCounters(benchmark::State& state) {
  // Throughput is counted in file bytes, iterations times file size, for every benchmark alike, so
  // their bytes-per-second figures are comparable.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Big(state).bytes));
  state.counters["file_bytes"] = static_cast<double>(Big(state).bytes);
}

// The floor: read the whole file and cut it into lines.
void BareReadIntoLines(benchmark::State& state) {
  for (auto _ : state) {
    qpad::platform::ReadResult read = qpad::platform::RealFileSystem().ReadAll(Big(state).path);
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < read.bytes.size()) {
      // A last line without a line feed ends at the end of the file, and a trailing line feed adds
      // no empty line, because the loop stops once pos reaches the size.
      size_t lf = read.bytes.find('\n', pos);
      if (lf == std::string::npos) lf = read.bytes.size();
      // A carriage return before the line feed is cut off: "a\r\nb" gives "a" and "b". The check
      // on lf > pos keeps an empty line from looking at the byte before pos.
      size_t end = (lf > pos && read.bytes[lf - 1] == '\r') ? lf - 1 : lf;
      lines.emplace_back(read.bytes, pos, end - pos);
      pos = lf + 1;
    }
    // Keeps the compiler from discarding the split lines as unused.
    benchmark::DoNotOptimize(lines.data());
  }
  SetCounters(state);
}

void LoadMenus(benchmark::State& state, BlankLines blankLines) {
  for (auto _ : state) {
    MenuTable table = EmptyTable();
    // The two registrations differ only in the BlankLines mode passed here.
    if (!qpad::LoadMenus(Big(state).data, blankLines, table, [] {}).ok) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(table.data());
  }
  SetCounters(state);
}

void SaveAllMenus(benchmark::State& state) {
  for (auto _ : state)
    if (!qpad::SaveAllMenus(Big(state).data, Big(state).table, [] {}).ok()) state.SkipWithError("save failed");
  SetCounters(state);
}

using qpad::bench::RatioReporter;

}  // namespace

int main(int argc, char** argv) {
  // Two sizes, to show that the cost grows linearly.
  for (benchmark::internal::Benchmark* b :
       {benchmark::RegisterBenchmark("BareReadIntoLines", BareReadIntoLines),
        benchmark::RegisterBenchmark("LoadMenus/resident", LoadMenus, BlankLines::KeepInText),
        benchmark::RegisterBenchmark("LoadMenus/editor", LoadMenus, BlankLines::Drop),
        benchmark::RegisterBenchmark("SaveAllMenus", SaveAllMenus)})
    b->Arg(kItems / 10)->Arg(kItems)->Unit(benchmark::kMillisecond);
  // The benchmarks are registered before Initialize parses the command line.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // Builds the large menu before anything is timed and prints its size.
  std::printf("Menu of %d items: %zu bytes\n", kItems, Big(kItems).bytes);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const std::string size = "/" + std::to_string(kItems);
  const double* bare = reporter.Seconds("BareReadIntoLines" + size);
  // With the bare read missing from the results, for example when it was filtered out, no ratios
  // are printed.
  if (!bare) return 0;
  // Seconds also accepts the median of repeated runs. A load of 20 ms against a bare read of 5 ms
  // prints 4.00 x.
  for (std::string name : {"LoadMenus/resident", "LoadMenus/editor"})
    if (const double* load = reporter.Seconds(name + size))
      std::printf("%-26s %7.2f ms  %5.2f x the bare read\n", (name + size).c_str(), *load * 1e3, *load / *bare);
  return 0;
}
