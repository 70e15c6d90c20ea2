/*
 * Finds a page's address and title for the item editor by trying three sources in a fixed order:
 * the DDE service, the browser's address bar, and the clipboard. The first source that yields an
 * address wins. Its text goes through Accept, which applies the editor's own address and name
 * checks. When all three fail, one message is built that explains each source's failure in turn.
 */
#include "settings_editor/address_capture.h"

#include "platform/text_codec.h"
#include "settings_editor/item_form.h"
#include "settings_editor/page_address.h"

namespace qpad::editor {
namespace {

// What the user can do when no source gave an address.
constexpr const char* kWhatToDo =
    "Edge、Chrome または Firefox で登録したいページを表示してから、もう一度押してください。"
    "または、ページのアドレスをコピーしてからもう一度押すか、下の欄に入力してください。";

// Only called once the clipboard has also come up empty, so every message ends with the clipboard
// sentence and the advice text. A refused address-bar reading takes precedence over
// `result.failure`, which is left at its default in that case.
std::string AddressBarFailureMessage(const AddressBarResult& result, bool addressRefused) {
  const std::string browser = BrowserName(result.browser);
  std::string what;
  if (addressRefused) {
    what = browser +
           " のアドレス欄にページのアドレスがありませんでした（新しいタブや検索語、"
           "ブラウザ自身のページのときです）。";
  } else {
    switch (result.failure) {
      case AddressBarFailure::NoBrowserWindow:
        what = "Internet Explorer（DDE）も、Edge、Chrome、Firefox のウィンドウも見つかりませんでした。";
        break;
      case AddressBarFailure::NoAddressBar:
        what = browser + " のウィンドウからアドレス欄を読み取れませんでした。";
        break;
      case AddressBarFailure::TimedOut:
        what = browser + " が応答しませんでした。";
        break;
    }
  }
  return what + "クリップボードにもアドレスはありませんでした。\n\n" + kWhatToDo;
}

// The address and the title through the item editor's own checks.
CaptureOutcome Accept(PageSource source, const std::string& url, const std::string& title) {
  // A refused address leaves `source` unset, so the caller changes neither box and shows only the
  // refusal.
  if (std::string refusal = UrlRefusal(url); !refusal.empty()) return {std::nullopt, {}, {}, refusal};
  if (title.empty()) return {source, url, title, {}};  // an untitled page empties the name
  if (std::string refusal = NameRefusal(title); !refusal.empty())
    return {
        source, url, std::nullopt,
        "ページのアドレスを入れました。ページの名称は次の理由で入れていません。名称を入力してください。\n\n" + refusal};
  return {source, url, title, {}};
}

}  // namespace

CaptureOutcome CapturePage(DdeBrowser& dde, BrowserAddressBar& addressBar, ClipboardText& clipboard) {
  CaptureResult ddeResult = dde.Capture();
  if (ddeResult.page)
    return Accept(PageSource::Dde, platform::Cp932ToUtf8(ddeResult.page->url),
                  platform::Cp932ToUtf8(ddeResult.page->title));
  // A DDE server that answered but failed is reported as such: the user
  // works with that browser.
  if (ddeResult.failure != CaptureFailure::NoBrowser)
    return {std::nullopt, {}, {}, CaptureFailureMessage(ddeResult.failure)};

  AddressBarResult bar = addressBar.Read();
  bool addressRefused = false;
  if (bar.reading) {
    std::optional<std::string> url =
        AddressFromAddressBar(bar.reading->address, HidesHttpsScheme(bar.reading->browser));
    if (url) return Accept(PageSource::AddressBar, *url, TitleFromCaption(bar.reading->browser, bar.reading->caption));
    // The bar was read but its text was not an address. Remembering this switches the final
    // message to the "no address in the bar" wording.
    addressRefused = true;
    // Copied from the reading so the failure message can name the browser that was actually found.
    bar.browser = bar.reading->browser;
  }

  std::optional<std::string> text = clipboard.Text();
  std::optional<std::string> copied = text ? AddressFromClipboard(*text) : std::nullopt;
  if (copied) {
    CaptureOutcome outcome = Accept(PageSource::Clipboard, *copied, {});
    // When Accept refused the copied address, `url` is empty and its refusal message is returned
    // unchanged.
    if (outcome.url) {
      outcome.name.reset();  // the clipboard has no title: the name stays the user's
      outcome.message =
          "ブラウザからページを読み取れなかったため、クリップボードにあったアドレスを入れました。"
          "名称を入力してください。";
    }
    return outcome;
  }
  // Reached only when the DDE server, the address bar and the clipboard all gave nothing usable.
  return {std::nullopt, {}, {}, AddressBarFailureMessage(bar, addressRefused)};
}

}  // namespace qpad::editor
