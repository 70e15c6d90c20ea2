/*
 * Holds the item editor's fixed tables and its checks, apart from the window. OpenItemForm turns a
 * handed-over Shift-JIS record into UTF-8 form fields. ChooseWindowOperation fills the operation
 * fields from the operation table. Register checks the form in a fixed order, and only then
 * converts the name and the kind's body back to Shift-JIS for MakeItemRecord. Whether a text can
 * be stored is tested by converting it with Utf8ToCp932, which yields nothing for a text that has
 * no Shift-JIS form.
 */
#include "settings_editor/item_form.h"

#include <optional>

#include "platform/text_codec.h"

namespace qpad::editor {
namespace {

// PageOf indexes this table by the kind's numeric value, so its rows must stay in ItemKind's
// order.
const std::array<ItemPage, kItemKindCount> kPages = {{
    {ItemKind::FixedText, "Panel_Moji", "　定型文字投入"},
    {ItemKind::ShortcutKey, "Panel_SKey", "　ショートカットキー登録"},
    {ItemKind::ProgramLaunch, "Panel_App", "　ランチャー（アプリケーション起動）"},
    {ItemKind::WindowOperation, "Panel_Ope", "　ウィンドウ操作"},
    {ItemKind::WebPage, "Panel_INet", "　ブラウザ操作"},
}};

// Tags run from 1 to 7 because 0 in ItemForm::operation means that none is chosen;
// ChooseWindowOperation finds a row by its tag, not by its position.
const std::array<WindowOperationChoice, kWindowOperationCount> kOperations = {{
    {1, "SBtn_Ws", "選択内容：Windowの最小化", "Windowの最小化"},
    {2, "SBtn_WBig", "選択内容：Windowの最大化", "Windowの最大化"},
    {3, "SBtn_WBack", "選択内容：Windowの大きさを元に戻す", "Windowの大きさを元に戻す"},
    {4, "SBtn_WExit", "選択内容：アプリケーションの終了", "アプリケーションの終了"},
    {5, "SBtn_WMove", "選択内容：タイトルバーをつかんで移動", "タイトルバーをつかんで移動"},
    {6, "SBtn_WLDSize", "選択内容：左下をつかんでサイズ変更", "左下をつかんでサイズ変更"},
    {7, "SBtn_WRDSize", "選択内容：右下をつかんでサイズ変更", "右下をつかんでサイズ変更"},
}};

constexpr const char* kEnterKey = "登録のショートカットキーを記入してください";
constexpr const char* kEnterUrl = "登録のＵＲＬを記入してください";
constexpr const char* kEnterProgram = "登録のアプリケーションを記入してください";
constexpr const char* kChooseOperation = "登録のオペレーションを選択してください";
constexpr const char* kEnterText = "登録の文字を記入してください";
constexpr const char* kEnterName = "登録名称を記入してください（必須）";
constexpr const char* kReservedOpen = "予約語、「 [# 」は使えません";
constexpr const char* kReservedClose = "予約語、「 #] 」は使えません";
constexpr const char* kNoQuote = "すみません。現バージョンで「\"」は使えません";
// "[#" followed by a name that starts with "]" reads as "[#]": the name
// would be lost and the record taken for a continuation of the one before.
constexpr const char* kNoLeadingBracket = "名称の先頭に「 ] 」は使えません";
// A kind tag is looked for anywhere in a record, so one inside the name
// would decide the kind and turn the rest of the record into its body.
constexpr const char* kKindTags[] = {"[M:]", "[K:]", "[F:]", "[W:]", "[I:]"};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The first character of a UTF-8 text that has no Shift-JIS form.
std::string FirstUnstorableCharacter(const std::string& utf8) {
  // Walks the text one UTF-8 character at a time and takes each length from the lead byte: a lead
  // of 0xE3 begins a three-byte character, so those three bytes are converted alone and i then
  // advances by 3.
  size_t i = 0;
  while (i < utf8.size()) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::string character = utf8.substr(i, length);
    if (!platform::Utf8ToCp932(character)) return character;
    i += length;
  }
  return {};
}

// The refusal of a text that has no Shift-JIS form; empty when it has one.
std::string UnstorableRefusal(const char* label, const std::string& utf8) {
  // The whole text is converted first; the search character by character runs only to name the
  // offending character in the message.
  if (platform::Utf8ToCp932(utf8)) return {};
  return std::string(label) + "に保存できない文字「" + FirstUnstorableCharacter(utf8) +
         "」があります。Shift-JISにある文字に置き換えてください";
}

// Pairs a field's label for the refusal with a pointer to its text, so that Register can check and
// store whichever field the kind uses.
struct FieldToStore {
  const char* label;
  const std::string* text;
};

}  // namespace

const ItemPage& PageOf(ItemKind kind) { return kPages[static_cast<int>(kind)]; }

const std::array<WindowOperationChoice, kWindowOperationCount>& WindowOperations() { return kOperations; }

ItemForm OpenItemForm(const ItemHandOver& handOver) {
  ItemForm form;
  form.kind = handOver.kind;
  if (!handOver.editing) return form;
  form.name = platform::Cp932ToUtf8(handOver.displayName);
  switch (handOver.kind) {
    case ItemKind::FixedText:
      form.memo = platform::Cp932ToUtf8(TextAfterName(BodyAfterTag(handOver.record, ItemKind::FixedText)));
      break;
    case ItemKind::ProgramLaunch:
      form.program = platform::Cp932ToUtf8(BodyAfterTag(handOver.record, ItemKind::ProgramLaunch));
      break;
    case ItemKind::WebPage:
      form.url = platform::Cp932ToUtf8(BodyAfterTag(handOver.record, ItemKind::WebPage));
      break;
    case ItemKind::ShortcutKey:
    case ItemKind::WindowOperation:
      break;
  }
  return form;
}

// A tag with no row leaves the form untouched. Only an empty name is filled, so the default name
// of an earlier choice stays when another operation is chosen.
void ChooseWindowOperation(ItemForm& form, int tag) {
  for (const WindowOperationChoice& choice : kOperations) {
    if (choice.tag != tag) continue;
    form.operation = tag;
    form.operationDisplay = choice.display;
    if (form.name.empty()) form.name = choice.defaultName;
  }
}

// The checks run in order and the first hit decides the message: "a[#b" gives kReservedOpen and
// "x[K:]" gives the tag message. front() is read only after an empty name has already returned.
std::string NameRefusal(const std::string& name) {
  if (name.empty()) return kEnterName;
  if (Contains(name, "[#")) return kReservedOpen;
  if (Contains(name, "#]")) return kReservedClose;
  if (Contains(name, "\"")) return kNoQuote;
  for (const char* tag : kKindTags)
    if (Contains(name, tag)) return std::string("予約語、「 ") + tag + " 」は使えません";
  if (name.front() == ']') return kNoLeadingBracket;
  return UnstorableRefusal("名称", name);
}

std::string UrlRefusal(const std::string& url) {
  if (url.empty()) return kEnterUrl;
  return UnstorableRefusal("ＵＲＬ", url);
}

RegisterResult Register(ItemForm& form, const MemoRows& memoRows) {
  const ItemKind kind = form.kind;
  // Display is empty only while KeyText is, so it stands for no key having been pressed since
  // Clear.
  if (kind == ItemKind::ShortcutKey && form.keys.Display().empty()) return {kEnterKey, {}};
  if (kind == ItemKind::WebPage && form.url.empty()) return {kEnterUrl, {}};
  if (kind == ItemKind::ProgramLaunch && form.program.empty()) return {kEnterProgram, {}};
  if (kind == ItemKind::WindowOperation && form.operation == 0) return {kChooseOperation, {}};
  if (kind == ItemKind::FixedText && form.memo.empty()) return {kEnterText, {}};
  // With an empty memo the name stays empty, and NameRefusal then answers kEnterName.
  if (form.name.empty() && !form.memo.empty()) form.name = memoRows.FirstRow();
  if (std::string refusal = NameRefusal(form.name); !refusal.empty()) return {refusal, {}};

  // The tag as text, so tag 5 gives "5". It is declared outside the switch so that body.text still
  // points at it when the record is built.
  const std::string operation = std::to_string(form.operation);
  FieldToStore body{"", nullptr};
  switch (kind) {
    case ItemKind::FixedText:
      body = {"投入する文", &form.memo};
      break;
    case ItemKind::ShortcutKey:
      body = {"キー", &form.keys.KeyText()};
      break;
    case ItemKind::ProgramLaunch:
      body = {"アプリケーション", &form.program};
      break;
    case ItemKind::WindowOperation:
      body = {"オペレーション", &operation};
      break;
    case ItemKind::WebPage:
      body = {"ＵＲＬ", &form.url};
      break;
  }
  if (std::string refusal = UnstorableRefusal(body.label, *body.text); !refusal.empty()) return {refusal, {}};
  // Both conversions have already succeeded above, the name in NameRefusal and the body just
  // before, so dereferencing their results is covered.
  return {{}, MakeItemRecord(*platform::Utf8ToCp932(form.name), kind, *platform::Utf8ToCp932(*body.text))};
}

}  // namespace qpad::editor
