#pragma once
// What the editor writes when the user ends it, and what it says when a
// file refuses the write. Nothing is lost on a failure: the window stays
// open with the user's edits until everything has been written (or the user
// has chosen to end without saving).

#include <string>

#include "shared/data_folder.h"
#include "shared/menu_files.h"
#include "shared/menu_table.h"
#include "shared/settings_record.h"

namespace qpad::editor {

// The settings file (SaveEditorSettings), then every loaded menu but the
// HistoryMenu (SaveEditedMenus), which is Qpad's own. Stops at the first
// failure, whose message names the file and the system's reason. Writing
// again after a failure writes everything again.
Status SaveEditorFiles(const DataFolder& data, const SettingsRecord& settings, const MenuNames& names,
                       const MenuTable& table, const PumpMessages& pump = {});

// The question when "終了" could not write everything: the failure, what the
// user can do about it, and whether to end without saving (Yes) or go back
// to the edits (No, the default).
std::string SaveFailedQuestion(const Status& failure);

// The reason the system shows when the end of the session is held back
// because the edits could not be written.
std::string SessionHeldReason(const Status& failure);

}  // namespace qpad::editor
