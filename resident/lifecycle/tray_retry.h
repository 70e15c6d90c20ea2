#pragma once
// When the notification area refuses Qpad's icon (at sign-in the shell may
// not be ready yet), the add is tried again every few seconds for a while;
// without the icon the user could reach neither the system page nor the
// exit. A taskbar made anew later ("TaskbarCreated") starts the attempts
// afresh.

#include <cstdint>

namespace qpad::resident::lifecycle {

inline constexpr uint32_t kTrayRetryIntervalMs = 2000;
// Five minutes of attempts: a slow sign-in has long shown its taskbar by then.
inline constexpr int kTrayRetryAttempts = 150;

class TrayRetry {
 public:
  // An add (the first one or a retry) failed: true while another attempt
  // is due in kTrayRetryIntervalMs.
  bool Failed() { return ++failures_ <= kTrayRetryAttempts; }
  // The icon is there, or a new taskbar starts the count again.
  void Reset() { failures_ = 0; }

 private:
  int failures_ = 0;
};

}  // namespace qpad::resident::lifecycle
