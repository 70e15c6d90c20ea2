// The watch over the mouse hook: each button that the witness saw must be
// answered by a call of the hook within the grace, in either order.

#include "hook/hook_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qpad::hook {
namespace {

// One step of a scenario: 'H' the hook was called for a button, 'W' the
// witness saw one, 'C' the check that the thread's timer makes.
struct Step {
  char what;
  int64_t at;
};

// Runs the steps and tells, for every check, whether it reinstalled ("R") or
// not ("-").
std::string Verdicts(const std::vector<Step>& steps) {
  HookWatch watch;
  std::string verdicts;
  for (const Step& step : steps) {
    switch (step.what) {
      case 'H':
        watch.HookHeard(step.at);
        break;
      case 'W':
        watch.Witnessed(step.at);
        break;
      case 'C':
        verdicts += watch.Check(step.at).reinstall ? "R" : "-";
        break;
    }
  }
  return verdicts;
}

TEST(HookWatch, AWitnessedButtonLeftUnansweredForTheGraceReinstallsTheHook) {
  const struct {
    const char* what;
    std::vector<Step> steps;
    std::string verdicts;
  } cases[] = {
      {"hook first, as on Windows", {{'H', 0}, {'W', 1}, {'C', 301}}, "-"},
      {"witness first, hook within the grace", {{'W', 0}, {'H', 250}, {'C', 300}}, "-"},
      {"a click, both buttons answered", {{'H', 0}, {'W', 2}, {'W', 90}, {'H', 91}, {'C', 400}}, "-"},
      {"hook lost: nothing answers", {{'W', 0}, {'C', 300}}, "R"},
      {"a lost click reinstalls once", {{'W', 0}, {'W', 80}, {'C', 300}, {'C', 380}}, "R-"},
      {"the hook called too late", {{'W', 0}, {'C', 300}, {'H', 400}}, "R"},
      {"a call long before answers nothing later", {{'H', 0}, {'W', 1000}, {'C', 1300}}, "R"},
      {"calls the witness never saw (pen input) mask no later loss",
       {{'H', 0}, {'H', 10}, {'H', 20}, {'H', 30}, {'W', 5000}, {'C', 5300}},
       "R"},
      {"one button answered, the next not", {{'H', 0}, {'W', 1}, {'W', 100}, {'C', 301}, {'C', 400}}, "-R"},
      {"after a reinstall the watch starts afresh",
       {{'W', 0}, {'C', 300}, {'H', 1000}, {'W', 1001}, {'C', 1301}},
       "R-"},
  };
  for (const auto& c : cases) EXPECT_EQ(Verdicts(c.steps), c.verdicts) << c.what;
}

TEST(HookWatch, TellsWhenToCheckAndNeverBeforeTheGrace) {
  HookWatch watch;
  EXPECT_EQ(watch.Witnessed(1000), std::optional<int64_t>(1300));
  EXPECT_EQ(watch.Witnessed(1100), std::optional<int64_t>(1400));
  WatchVerdict early = watch.Check(1299);
  EXPECT_FALSE(early.reinstall);
  EXPECT_EQ(early.checkAt, std::optional<int64_t>(1300));
  WatchVerdict due = watch.Check(1300);
  EXPECT_TRUE(due.reinstall);
  EXPECT_FALSE(due.checkAt.has_value());
  // An answered button needs no check; nor does a watch with nothing open.
  watch.HookHeard(2000);
  EXPECT_FALSE(watch.Witnessed(2001).has_value());
  WatchVerdict idle = watch.Check(5000);
  EXPECT_FALSE(idle.reinstall);
  EXPECT_FALSE(idle.checkAt.has_value());
}

TEST(HookWatch, KeepsOnlyTheLatestMomentsWhenManyAreOpen) {
  // Forty unanswered buttons within the grace: the watch remembers a few,
  // and still finds the hook lost.
  HookWatch watch;
  for (int64_t t = 0; t < 40; ++t) watch.Witnessed(t);
  EXPECT_FALSE(watch.Check(300).reinstall) << "the oldest kept is younger than the grace";
  EXPECT_TRUE(watch.Check(340).reinstall);
}

}  // namespace
}  // namespace qpad::hook
