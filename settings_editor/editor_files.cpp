/*
 * Writes the settings file and then the edited menus, returning the first failure, and wraps a
 * failure's message in the texts shown when ending cannot save and when the session's end is held
 * back.
 */
#include "settings_editor/editor_files.h"

#include "shared/settings_file.h"

namespace qpad::editor {

Status SaveEditorFiles(const DataFolder& data, const SettingsRecord& settings, const MenuNames& names,
                       const MenuTable& table, const PumpMessages& pump) {
  Status written = SaveEditorSettings(data, settings, names);
  if (written.ok()) written = SaveEditedMenus(data, table, pump);
  return written;
}

std::string SaveFailedQuestion(const Status& failure) {
  return "設定を保存できませんでした。\n\n" + failure.message +
         "\n\nディスクの空きを作るか、このファイルを使っているプログラムを閉じてから、"
         "もう一度「終了」を押してください。\n\n"
         "保存しないで終了しますか？（「いいえ」で編集に戻ります）";
}

std::string SessionHeldReason(const Status& failure) {
  return "Quillpad カスタマイズの設定を保存できません: " + failure.message;
}

}  // namespace qpad::editor
