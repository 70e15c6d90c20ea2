/*
 * Runs ResidentLifecycle against a FakeSystem that notes each system call in order, and against a
 * data folder kept in memory. StartUp claims the single instance, reads the files, opens the
 * shared block and starts the hook. ShutDown writes the settings and the history menu before
 * ending the hook and closing the block. ReloadSettings first writes what the running program
 * owns, then pumps messages while it reads everything else again; the tests use that pump to act
 * in the middle of a load. Failures show a message and replace no file.
 */
#include "resident/lifecycle/resident_lifecycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "tests/support/memory_file_system.h"

namespace qpad::resident::lifecycle {
namespace {

using qpad::testing::MemoryFileSystem;
using ::testing::ElementsAre;

const std::filesystem::path kFolder = "/qpad";
// The closing message of every failed start, as FakeSystem records it.
const std::string kStartUpError = std::string("Message:") + kStartUpErrorMessage;

// The system as the lifecycle sees it: every call noted in order.
class FakeSystem final : public ResidentSystem {
 public:
  explicit FakeSystem(const MemoryFileSystem& files) : files_(files) {}

  // Each call except ProcessPendingMessages, in order; a message is stored as "Message:" plus its
  // text.
  std::vector<std::string> calls;
  bool otherCopyRunning = false;
  SharedBlockResult openResult = SharedBlockResult::Opened;
  bool hookInstalls = true;
  // Runs once, at the next pending-messages point.
  std::function<void()> duringPump;
  // A copy of the files taken when EndHook runs, showing what was written before the hook ended.
  std::map<std::filesystem::path, std::string> filesAtEndHook;

  bool ClaimSingleInstance() override {
    calls.push_back("ClaimSingleInstance");
    return !otherCopyRunning;
  }
  SharedBlockResult OpenSharedBlock() override {
    calls.push_back("OpenSharedBlock");
    return openResult;
  }
  void CloseSharedBlock() override { calls.push_back("CloseSharedBlock"); }
  bool StartHook() override {
    calls.push_back("StartHook");
    return hookInstalls;
  }
  void EndHook() override {
    calls.push_back("EndHook");
    filesAtEndHook = files_.files;
  }
  void ShowMessage(const std::string& text) override { calls.push_back("Message:" + text); }
  // duringPump is cleared before it runs, so a pump nested inside the callback, such as one made
  // by a reload it starts, finds nothing to run.
  void ProcessPendingMessages() override {
    if (!duringPump) return;
    auto run = std::move(duringPump);
    duringPump = nullptr;
    run();
  }
  void StartEndTimer() override { calls.push_back("StartEndTimer"); }
  void CloseMainWindow() override { calls.push_back("CloseMainWindow"); }
  void ScheduleRecentTextsSave() override { calls.push_back("ScheduleRecentTextsSave"); }

 private:
  const MemoryFileSystem& files_;
};

// A Qpad on a data folder in memory: settings naming menu 1 "Hist".
struct Resident {
  Resident() {
    // Hook on, history slot 3, menu number 2, and one listed menu, Hist, which becomes menu 1
    // after Main.
    Put("Qpad.ini",
        "[SBTIMESET]\r\nHook_ON=1\r\nWaitTimeFlg=0\r\niBast16=3\r\nMenuNo=2\r\n"
        "[MENU_LIST]\r\nMenuItem_Count=1\r\nMenuItem_1=Hist\r\n");
    Put("Main.csv", "Main\r\n");
    Put("Hist.csv", "Hist\r\n[#a#][M:]alpha\r\n");
  }

  void Put(const std::string& name, const std::string& bytes) { files.files[kFolder / name] = bytes; }
  std::string Get(const std::string& name) { return files.files[kFolder / name]; }
  // Returns the calls from index first onward; passing 3 skips the three calls of a successful
  // start.
  std::vector<std::string> CallsAfter(size_t first) {
    return {system.calls.begin() + static_cast<std::ptrdiff_t>(first), system.calls.end()};
  }

  MemoryFileSystem files;
  // Declared after files and before lifecycle, because members are initialized in declaration
  // order and each of the two refers to the ones before it.
  FakeSystem system{files};
  ResidentLifecycle lifecycle{DataFolder{kFolder, &files}, system};
};

TEST(ResidentLifecycle, StartsAndShutsDownInOrder) {
  Resident r;
  EXPECT_EQ(r.lifecycle.StartUp(), Phase::Running);
  EXPECT_THAT(r.system.calls, ElementsAre("ClaimSingleInstance", "OpenSharedBlock", "StartHook"));
  EXPECT_TRUE(r.lifecycle.Settings().Hook_ON);
  ASSERT_EQ(r.lifecycle.Menus().size(), 2u);
  EXPECT_EQ(r.lifecycle.Menus()[1].elements.at(1), "[#a#][M:]alpha");

  // The files are spoiled before the shutdown to show that it writes from memory, not from what is
  // on disk.
  r.Put("Qpad.ini", "[SBTIMESET]\r\n");
  r.Put("Hist.csv", "");
  r.lifecycle.ShutDown(/*quiet=*/false);
  EXPECT_THAT(r.CallsAfter(3), ElementsAre("EndHook", "CloseSharedBlock"));
  // Both files are written before the hook ends.
  EXPECT_EQ(r.system.filesAtEndHook[kFolder / "Qpad.ini"],
            "[SBTIMESET]\r\nWaitTimeFlg=0\r\nInetBrowserNS=0\r\nHook_ON=1\r\nMenuNo=2\r\niBast16=3\r\n");
  EXPECT_EQ(r.system.filesAtEndHook[kFolder / "Hist.csv"], "Hist\r\n[#a#][M:]alpha\r\n");

  r.lifecycle.ShutDown(/*quiet=*/false);
  // Five calls in all: the three from the start and the two from the first shutdown.
  EXPECT_EQ(r.system.calls.size(), 5u) << "a second shutdown does nothing";
}

TEST(ResidentLifecycle, SecondCopyLoadsNothingAndWritesNothing) {
  Resident r;
  r.system.otherCopyRunning = true;
  EXPECT_EQ(r.lifecycle.StartUp(), Phase::Refused);
  r.lifecycle.ShutDown(/*quiet=*/false);
  EXPECT_THAT(r.system.calls,
              ElementsAre("ClaimSingleInstance", std::string("Message:") + kSecondCopyMessage, "StartEndTimer"));
  // After a refusal, only the message and the end timer follow, and no file is replaced.
  EXPECT_EQ(r.files.replaceCount, 0);
}

// One way to make StartUp fail: how the files are spoiled, what the shared block and the hook
// report, and the exact call list expected.
struct FailedStart {
  const char* what;
  std::function<void(Resident&)> spoil;
  SharedBlockResult openResult;
  std::vector<std::string> calls;
  bool hookInstalls = true;
};

TEST(ResidentLifecycle, FailedStartsShowTheirMessagesReleaseWhatWasSetUpAndWriteNothing) {
  constexpr SharedBlockResult kOpened = SharedBlockResult::Opened;
  // A file or number problem stops the start before the shared block is opened. A hook that fails
  // to install has the block closed again before the message. Every case ends with
  // CloseMainWindow.
  const std::vector<FailedStart> cases = {
      {"settings file missing",
       [](Resident& t) { t.files.files.erase(kFolder / "Qpad.ini"); },
       kOpened,
       {"ClaimSingleInstance", kStartUpError, "CloseMainWindow"}},
      {"menu file missing",
       [](Resident& t) { t.files.files.erase(kFolder / "Hist.csv"); },
       kOpened,
       {"ClaimSingleInstance", "Message:データ（Hist.csv）がありません", kStartUpError, "CloseMainWindow"}},
      {"a number that is not one",
       [](Resident& t) { t.Put("Qpad.ini", "[SBTIMESET]\r\nWaitTime=abc\r\n"); },
       kOpened,
       {"ClaimSingleInstance", "Message:'abc' は整数ではありません", kStartUpError, "CloseMainWindow"}},
      {"shared block not opened",
       [](Resident&) {},
       SharedBlockResult::Failed,
       {"ClaimSingleInstance", "OpenSharedBlock", kStartUpError, "CloseMainWindow"}},
      {"hook not installed",
       [](Resident&) {},
       kOpened,
       {"ClaimSingleInstance", "OpenSharedBlock", "StartHook", "CloseSharedBlock", kStartUpError, "CloseMainWindow"},
       /*hookInstalls=*/false},
  };
  for (const FailedStart& c : cases) {
    Resident fresh;
    c.spoil(fresh);
    fresh.system.openResult = c.openResult;
    fresh.system.hookInstalls = c.hookInstalls;
    EXPECT_EQ(fresh.lifecycle.StartUp(), Phase::Failed) << c.what;
    // ShutDown after a failed start adds no calls and writes nothing.
    fresh.lifecycle.ShutDown(/*quiet=*/false);
    EXPECT_EQ(fresh.system.calls, c.calls) << c.what;
    EXPECT_EQ(fresh.files.replaceCount, 0) << c.what;
  }
}

TEST(ResidentLifecycle, ReloadKeepsWhatQpadOwnsAndReadsEverythingElseAgain) {
  Resident r;
  r.lifecycle.StartUp();
  // ToggleEnabled sets Hook_ON to false in memory, while the file written below still says 1.
  r.lifecycle.ToggleEnabled();  // off, as the system page would
  // A phrase pasted since the start, in memory only.
  r.lifecycle.Menus()[1].elements.push_back("[#p#][M:]pasted");
  r.lifecycle.Settings().iBast16 = 4;
  r.lifecycle.Settings().MenuNo = 6;
  // Behind Qpad's back, as an editor that read the files earlier writes them.
  r.Put("Qpad.ini",
        "[SBTIMESET]\r\nHook_ON=1\r\nWaitTimeFlg=1\r\niBast16=3\r\nMenuNo=2\r\nWaitTime=25\r\n"
        "[MENU_LIST]\r\nMenuItem_Count=1\r\nMenuItem_1=Hist\r\n");
  r.Put("Main.csv", "Main\r\n[#m#][M:]main\r\n");
  r.Put("Hist.csv", "Hist\r\n[#a#][M:]alpha\r\n");

  r.lifecycle.ReloadSettings();
  const SettingsRecord& settings = r.lifecycle.Settings();
  // Kept from memory, not from the file: Hook_ON, WaitTimeFlg, iBast16 and MenuNo, for each of
  // which the file says otherwise, and the history menu.
  EXPECT_FALSE(settings.Hook_ON);
  EXPECT_FALSE(settings.WaitTimeFlg);
  EXPECT_EQ(settings.iBast16, 4);
  EXPECT_EQ(settings.MenuNo, 6);
  EXPECT_EQ(r.lifecycle.Menus()[1].elements, (std::vector<std::string>{"Hist", "[#a#][M:]alpha", "[#p#][M:]pasted"}));
  // The history menu is written out before the reading, so the pasted phrase reaches the file and
  // is read back from it.
  EXPECT_EQ(r.Get("Hist.csv"), "Hist\r\n[#a#][M:]alpha\r\n[#p#][M:]pasted\r\n");
  // What Qpad does not own comes from the files.
  EXPECT_EQ(settings.WaitTime, 25);
  EXPECT_EQ(r.lifecycle.Menus()[0].elements, (std::vector<std::string>{"Main", "[#m#][M:]main"}));
  // Only the start's three calls: the reload showed no message.
  EXPECT_EQ(r.system.calls.size(), 3u) << "no message";
}

// The reload's order: the flags, the ring, its slot, then the reading. A
// refused write ends the reload there, so that the files' values never
// replace those that could not be written.
TEST(ResidentLifecycle, ReloadWritesFlagsRingAndSlotThenReadsAndStopsAtAFailedWrite) {
  const std::filesystem::path ini = kFolder / "Qpad.ini";
  const std::filesystem::path hist = kFolder / "Hist.csv";
  // A refused settings write shows the path, a fixed text and the error; a refused history write
  // shows only the path and the error.
  const std::string refused = " に書き込めません\n" + std::string(MemoryFileSystem::kWriteError);
  struct Case {
    const char* what;
    int replacesBeforeFailure;
    std::vector<std::filesystem::path> written;  // before the reading, or before the failure
    std::string message;                         // empty: the reload read the files
  };
  // Five writes, in order: two flags to Qpad.ini, the ring to Hist.csv, then its slot and MenuNo
  // to Qpad.ini. A limit of n refuses write n+1, so the first n paths are the ones written.
  const Case cases[] = {
      {"every write succeeds", -1, {ini, ini, hist, ini, ini}, ""},
      {"the flags refused", 0, {}, "Message:" + platform::PathToUtf8(ini) + refused},
      {"the second flag refused", 1, {ini}, "Message:" + platform::PathToUtf8(ini) + refused},
      {"the ring refused",
       2,
       {ini, ini},
       "Message:" + platform::PathToUtf8(hist) + "\n" + MemoryFileSystem::kWriteError},
      {"the slot refused", 3, {ini, ini, hist}, "Message:" + platform::PathToUtf8(ini) + refused},
      {"MenuNo refused", 4, {ini, ini, hist, ini}, "Message:" + platform::PathToUtf8(ini) + refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Resident r;
    r.lifecycle.StartUp();
    r.lifecycle.Settings().WaitTimeFlg = true;
    r.lifecycle.Menus()[1].elements.push_back("[#p#][M:]pasted");
    r.lifecycle.Settings().iBast16 = 4;
    // Another timing in the file: read only when the reload goes on.
    r.Put("Qpad.ini", r.Get("Qpad.ini") + "[SYSTEM]\r\niUnVis=33\r\n");
    std::vector<std::filesystem::path> writtenBeforeReading;
    bool read = false;
    // The reading pumps messages, so the first pump shows that the reload got past its writes, and
    // it records what had been written by then.
    r.system.duringPump = [&] {
      read = true;
      writtenBeforeReading = r.files.replaced;
    };
    r.files.replacesBeforeFailure = c.replacesBeforeFailure;

    r.lifecycle.ReloadSettings();
    if (c.message.empty()) {
      EXPECT_TRUE(read);
      EXPECT_EQ(writtenBeforeReading, c.written);
      EXPECT_EQ(r.lifecycle.Settings().iUnVis, 33);
      EXPECT_EQ(r.system.calls.size(), 3u) << "no message";
    } else {
      EXPECT_FALSE(read) << "a failed write must end the reload";
      EXPECT_EQ(r.files.replaced, c.written);
      EXPECT_THAT(r.CallsAfter(3), ElementsAre(c.message));
      // iUnVis=33 was appended to the file but never read, because the reload stopped.
      EXPECT_NE(r.lifecycle.Settings().iUnVis, 33);
    }
    // What Qpad owns is in memory whatever happened.
    EXPECT_TRUE(r.lifecycle.Settings().WaitTimeFlg);
    EXPECT_EQ(r.lifecycle.Menus()[1].elements.back(), "[#p#][M:]pasted");
    EXPECT_EQ(r.lifecycle.Settings().iBast16, 4);
  }
}

TEST(ResidentLifecycle, ARecordedPhraseReachesItsFileSoonAndAFailureIsShownOnce) {
  Resident r;
  r.lifecycle.StartUp();
  r.lifecycle.Menus()[1].elements.push_back("[#p#][M:]pasted");
  r.lifecycle.Settings().iBast16 = 3;
  // Recording only schedules a save; the file is written later, when SaveRecentTexts runs.
  r.lifecycle.RecentTextRecorded();
  EXPECT_THAT(r.CallsAfter(3), ElementsAre("ScheduleRecentTextsSave"));
  EXPECT_EQ(r.files.replaceCount, 0) << "written when the timer asks, not inside the paste";

  r.lifecycle.SaveRecentTexts();
  EXPECT_EQ(r.Get("Hist.csv"), "Hist\r\n[#a#][M:]alpha\r\n[#p#][M:]pasted\r\n");
  // The ring's slot, iBast16, is saved into the settings together with the ring.
  EXPECT_NE(r.Get("Qpad.ini").find("iBast16=3\r\n"), std::string::npos);
  EXPECT_EQ(r.system.calls.size(), 4u) << "no message";

  // A disk that refuses: told once, not at every phrase, until it works again.
  r.files.replacesBeforeFailure = r.files.replaceCount;
  r.lifecycle.SaveRecentTexts();
  r.lifecycle.SaveRecentTexts();
  const std::string hist = platform::PathToUtf8(kFolder / "Hist.csv");
  EXPECT_THAT(r.CallsAfter(4), ElementsAre("Message:" + hist + "\n" + MemoryFileSystem::kWriteError));
  r.files.replacesBeforeFailure = -1;
  r.lifecycle.SaveRecentTexts();
  r.files.replacesBeforeFailure = r.files.replaceCount;
  r.lifecycle.SaveRecentTexts();
  // One message per run of failures: the two failing saves showed one, the success in between
  // re-armed it, and the next failure shows a second.
  EXPECT_EQ(r.CallsAfter(4).size(), 2u) << "a new failure after a success is told again";
}

TEST(ResidentLifecycle, TheRingWaitsForALoadToEndAndIsNotWrittenBeforeAStartOrAfterTheEnd) {
  Resident r;
  // Before StartUp both calls do nothing, not even schedule a save.
  r.lifecycle.RecentTextRecorded();
  r.lifecycle.SaveRecentTexts();
  EXPECT_TRUE(r.system.calls.empty());

  r.lifecycle.StartUp();
  // A save asked for during the reload's load is put off; it schedules itself again and writes
  // nothing yet.
  r.system.duringPump = [&] { r.lifecycle.SaveRecentTexts(); };
  const int writtenBefore = static_cast<int>(r.files.replaced.size());
  r.lifecycle.ReloadSettings();
  EXPECT_THAT(r.CallsAfter(3), ElementsAre("ScheduleRecentTextsSave"));
  // The five writes are the reload's own: two flags, the ring, the slot and MenuNo.
  EXPECT_EQ(static_cast<int>(r.files.replaced.size()), writtenBefore + 5) << "only the reload's own writes";

  r.lifecycle.ShutDown(/*quiet=*/true);
  const int writtenAtEnd = r.files.replaceCount;
  r.lifecycle.SaveRecentTexts();
  // After the end, a save replaces no file.
  EXPECT_EQ(r.files.replaceCount, writtenAtEnd);
}

TEST(ResidentLifecycle, ReloadFailuresAreReportedAndTheProgramGoesOn) {
  Resident r;
  r.lifecycle.StartUp();
  r.files.files.erase(kFolder / "Main.csv");
  r.lifecycle.ReloadSettings();
  // A missing menu file during a reload is reported, and the program keeps running.
  EXPECT_THAT(r.CallsAfter(3), ElementsAre("Message:データ（Main.csv）がありません"));

  r.Put("Main.csv", "Main\r\n");
  r.Put("Qpad.ini", r.Get("Qpad.ini") + "[SYSTEM]\r\niUnVis=wide\r\n");
  r.Put("Hist.csv", "Hist\r\n[#c#][M:]gamma\r\n");
  r.lifecycle.ReloadSettings();
  // A bad number in the settings is reported, yet the menus are still read, once, from the new
  // Hist.csv.
  EXPECT_THAT(r.CallsAfter(4), ElementsAre("Message:'wide' は整数ではありません"));
  // The menus are read all the same, once.
  EXPECT_EQ(r.lifecycle.Menus()[1].elements, (std::vector<std::string>{"Hist", "[#c#][M:]gamma"}));
  EXPECT_EQ(r.lifecycle.CurrentPhase(), Phase::Running);
}

TEST(ResidentLifecycle, ReloadAskedForDuringALoadRunsRightAfterIt) {
  Resident r;
  r.lifecycle.StartUp();
  r.system.duringPump = [&] {
    EXPECT_TRUE(r.lifecycle.IsLoading());
    r.Put("Main.csv", "Main\r\n[#late#][M:]written during the load\r\n");
    // Asked for in the middle of a load, the reload is queued and runs once the current load ends,
    // which is how the late Main.csv content gets picked up.
    r.lifecycle.ReloadSettings();
    EXPECT_TRUE(r.lifecycle.IsLoading()) << "the nested request must not load at once";
  };
  r.lifecycle.ReloadSettings();
  EXPECT_FALSE(r.lifecycle.IsLoading());
  EXPECT_EQ(r.lifecycle.Menus()[0].elements.at(1), "[#late#][M:]written during the load");
}

TEST(ResidentLifecycle, WhileLoadingTheTableInUseStaysWholeAndAClosingWaits) {
  Resident r;
  r.lifecycle.StartUp();
  r.Put("Hist.csv", "Hist\r\n[#b#][M:]beta\r\n");
  r.system.duringPump = [&] {
    // During the load, the menus in use are still the old ones, not the beta just written to disk.
    EXPECT_EQ(r.lifecycle.Menus()[1].elements.at(1), "[#a#][M:]alpha");
    EXPECT_FALSE(r.lifecycle.MayCloseNow());
  };
  r.lifecycle.ReloadSettings();
  // A close asked for during the load is refused and held; once the load ends, CloseMainWindow is
  // called and closing is allowed.
  EXPECT_THAT(r.CallsAfter(3), ElementsAre("CloseMainWindow"));
  EXPECT_TRUE(r.lifecycle.MayCloseNow());
}

TEST(ResidentLifecycle, QuietShutdownShowsNoFailure) {
  Resident r;
  r.lifecycle.StartUp();
  r.files.replacesBeforeFailure = 0;
  Resident loud;
  loud.lifecycle.StartUp();
  loud.files.replacesBeforeFailure = 0;

  r.lifecycle.ShutDown(/*quiet=*/true);
  loud.lifecycle.ShutDown(/*quiet=*/false);
  EXPECT_THAT(r.CallsAfter(3), ElementsAre("EndHook", "CloseSharedBlock"));
  // With every write refused, only the loud shutdown shows the failures: two messages besides
  // EndHook and CloseSharedBlock.
  EXPECT_EQ(loud.CallsAfter(3).size(), 4u) << "two write failures shown";
}

}  // namespace
}  // namespace qpad::resident::lifecycle
