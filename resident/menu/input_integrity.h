#pragma once
// Whether the system lets this program's synthesized input reach a window.
// Windows drops input and messages that a process sends to a window of a
// process with a higher integrity level (a program run as administrator,
// when this one is not), without telling the sender. The levels are the
// last sub-authority of the processes' mandatory-label SIDs; reading them
// is the platform's part.

#include <cstdint>
#include <optional>
#include <string_view>

namespace qpad::resident::menu {

constexpr int32_t kIntegrityLow = 0x1000;
constexpr int32_t kIntegrityMedium = 0x2000;
constexpr int32_t kIntegrityHigh = 0x3000;
constexpr int32_t kIntegritySystem = 0x4000;

// True when input to the target would be dropped: both levels are known and
// the target's is higher. An unknown level (a window that has gone, a
// process of another account that cannot be asked) refuses nothing, so the
// action goes on as it always did.
inline bool InputDroppedByIntegrity(std::optional<int32_t> own, std::optional<int32_t> target) {
  return own.has_value() && target.has_value() && *target > *own;
}

// Shown instead of sending anything there (UTF-8).
inline constexpr std::string_view kElevatedTargetMessage =
    "管理者として実行中のウィンドウには入力できません。\r\n"
    "そのプログラムを通常の権限で起動してください。";

}  // namespace qpad::resident::menu
