// "URLを取得する" beyond DDE: the browser window chosen, the page title
// taken from its caption, the address bar's text made an address, the
// clipboard's address, and the order of the sources with their messages.
#include <gtest/gtest.h>

#include "settings_editor/address_capture.h"
#include "settings_editor/browser_window.h"
#include "settings_editor/item_form.h"
#include "settings_editor/page_address.h"
#include "tests/support/sjis.h"

namespace qpad::editor {
namespace {

using testing::Sjis;

// Edge's "Microsoft", zero-width space, " Edge"; Firefox's em dash.
const std::string kEdge = "Microsoft\xE2\x80\x8B Edge";
// Firefox captions join the title and the browser's name with this dash and spaces; the cases also
// check the older form with a plain hyphen.
const std::string kDash = "\xE2\x80\x94";

// Each case pairs a browser kind with a caption and the title expected once the browser's own
// trailing part is gone; titles keep any " - " of their own, so the cut has to be found from the
// browser's part at the end, not from the first dash.
TEST(TitleFromCaption, DropsEachBrowsersOwnPart) {
  struct Case {
    BrowserKind browser;
    std::string caption;
    std::string title;
  };
  // Edge captions with "and N more pages" are expected to lose the tab count too, while "Books and
  // more pages" has no number and stays whole; Firefox's private-browsing suffixes, in Japanese
  // and English, and its Developer Edition name are all expected to go.
  const Case cases[] = {
      {BrowserKind::Chrome, "Example Domain - Google Chrome", "Example Domain"},
      {BrowserKind::Chrome, "天気 - Yahoo!天気 - Google Chrome", "天気 - Yahoo!天気"},
      {BrowserKind::Chrome, "Page - Google Chrome - Work", "Page"},  // profile after the name
      {BrowserKind::Chrome, "新しいタブ - Google Chrome", "新しいタブ"},
      {BrowserKind::Edge, "Example Domain - Personal - " + kEdge, "Example Domain"},
      {BrowserKind::Edge, "ニュース - 個人 - " + kEdge, "ニュース"},
      {BrowserKind::Edge, "A - B and 2 more pages - Work - " + kEdge, "A - B"},
      {BrowserKind::Edge, "Docs and 1 more page - Work - Microsoft Edge", "Docs"},
      {BrowserKind::Edge, "Books and more pages - Work - " + kEdge, "Books and more pages"},
      {BrowserKind::Firefox, "Example Domain " + kDash + " Mozilla Firefox", "Example Domain"},
      {BrowserKind::Firefox, "A - B " + kDash + " Mozilla Firefox", "A - B"},
      {BrowserKind::Firefox, "Page - Mozilla Firefox", "Page"},  // older versions
      {BrowserKind::Firefox, "Page " + kDash + " Mozilla Firefox プライベートブラウジング", "Page"},
      {BrowserKind::Firefox, "Page " + kDash + " Mozilla Firefox Private Browsing", "Page"},
      {BrowserKind::Firefox, "Page " + kDash + " Firefox Developer Edition", "Page"},
      // A browser whose own part is not known: the part before the last " - ".
      {BrowserKind::Chrome, "Page - Part - Chromium", "Page - Part"},
      {BrowserKind::Firefox, "Only a title", "Only a title"},
  };
  // SCOPED_TRACE puts the caption into any failure report, so a failing row is known without an
  // index.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(TitleFromCaption(c.browser, c.caption), c.title);
  }
}

TEST(AddressFromAddressBar, KeepsAShownSchemeRestoresAHiddenOneRefusesTheRest) {
  struct Case {
    const char* bar;
    bool hidesHttps;
    std::optional<std::string> address;
  };
  // Rows that give nothing: a blank inside, a single word, a number such as "1.5", an empty label
  // in "a..b", browser-internal and file schemes, a scheme with no host, and the empty string;
  // outer blanks are trimmed and a shown scheme keeps its case.
  const Case cases[] = {
      {"https://example.com/a?b=c#d", true, "https://example.com/a?b=c#d"},
      {"http://example.com/", false, "http://example.com/"},
      {"HTTPS://Example.com", true, "HTTPS://Example.com"},
      {"  https://example.com/  ", true, "https://example.com/"},
      {"example.com/a b", true, std::nullopt},  // blank inside: typed text
      {"example.com/path?q=1", true, "https://example.com/path?q=1"},
      {"ja.wikipedia.org/wiki/東京", true, "https://ja.wikipedia.org/wiki/東京"},
      {"localhost:8080/x", true, "https://localhost:8080/x"},
      {"192.168.0.1/admin", true, "https://192.168.0.1/admin"},
      {"example.com", false, std::nullopt},  // the browser shows its schemes
      {"quillpad", true, std::nullopt},      // a search term
      {"how to paste", true, std::nullopt},
      {"1.5", true, std::nullopt},
      {"a..b", true, std::nullopt},
      {"edge://newtab/", true, std::nullopt},
      {"about:blank", true, std::nullopt},
      {"file:///C:/page.html", true, std::nullopt},
      {"https://", true, std::nullopt},
      {"", true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    EXPECT_EQ(AddressFromAddressBar(c.bar, c.hidesHttps), c.address);
  }
}

// The clipboard gets no scheme restored: only a single http or https address, after trimming line
// ends and blanks, is accepted, while two lines, surrounding words or another scheme such as ftp
// give nothing.
TEST(AddressFromClipboard, TakesOneWebAddressOnly) {
  EXPECT_EQ(AddressFromClipboard("https://example.com/a"), "https://example.com/a");
  EXPECT_EQ(AddressFromClipboard("\r\n http://example.com/ \r\n"), "http://example.com/");
  EXPECT_EQ(AddressFromClipboard("example.com"), std::nullopt);  // no scheme: not sure it is one
  EXPECT_EQ(AddressFromClipboard("https://a.com/\r\nhttps://b.com/"), std::nullopt);
  EXPECT_EQ(AddressFromClipboard("see https://a.com/"), std::nullopt);
  EXPECT_EQ(AddressFromClipboard("ftp://example.com/"), std::nullopt);
  EXPECT_EQ(AddressFromClipboard(""), std::nullopt);
}

// The list runs in z-order from the top; the expected index is the first window below our own that
// is visible, unowned, not a tool window, has a caption, and has both a browser's class and a
// browser's executable.
TEST(ChooseBrowserWindow, TakesTheFirstBrowserMainWindowBelowOurs) {
  auto window = [](const char* className, const char* executable, const char* caption) {
    TopLevelWindow w;
    w.className = className;
    w.executable = executable;
    w.caption = caption;
    w.visible = true;
    return w;
  };
  // A Chrome window above the editor is passed over, so the pick in the long list cannot be index
  // 0.
  TopLevelWindow topmostChrome = window("Chrome_WidgetWin_1", "chrome.exe", "Above - Google Chrome");
  TopLevelWindow editor = window("TFrm_SetSub", "Qpad_Set.exe", "Quillpad カスタマイズ");
  editor.ours = true;
  TopLevelWindow settings = window("TFrm_Set", "Qpad_Set.exe", "Quillpad カスタマイズ");
  settings.ours = true;
  // This shares Chrome's and Edge's class but not their executable, so the class alone is not
  // enough; Thunderbird below likewise shares Firefox's class.
  TopLevelWindow code = window("Chrome_WidgetWin_1", "Code.exe", "main.cpp - Visual Studio Code");
  TopLevelWindow mail = window("MozillaWindowClass", "thunderbird.exe", "Inbox - Mozilla Thunderbird");
  TopLevelWindow hidden = window("Chrome_WidgetWin_1", "msedge.exe", "Hidden - Microsoft Edge");
  hidden.visible = false;
  TopLevelWindow bubble = window("Chrome_WidgetWin_1", "msedge.exe", "Downloads");
  bubble.owned = true;
  TopLevelWindow tool = window("Chrome_WidgetWin_1", "msedge.exe", "Tip");
  tool.toolWindow = true;
  // The empty caption rules this window out; the uppercase executable on it and on the next window
  // shows the executable is matched regardless of case, since the next one is chosen.
  TopLevelWindow helper = window("Chrome_WidgetWin_1", "MSEDGE.EXE", "");
  TopLevelWindow edge = window("Chrome_WidgetWin_1", "MSEDGE.EXE", "Page - Personal - Microsoft Edge");
  TopLevelWindow firefox = window("MozillaWindowClass", "firefox.exe", "Page — Mozilla Firefox");

  // Index 9 is the Edge page: each window before it is ours, above ours, not a browser, hidden,
  // owned, a tool window, or without a caption.
  EXPECT_EQ(
      ChooseBrowserWindow({topmostChrome, editor, settings, code, mail, hidden, bubble, tool, helper, edge, firefox}),
      9u);
  EXPECT_EQ(ChooseBrowserWindow({editor, firefox, edge}), 1u);
  EXPECT_EQ(ChooseBrowserWindow({edge, firefox}), 0u);  // none of ours listed: from the top
  // The only browser here is above ours, so nothing is chosen.
  EXPECT_EQ(ChooseBrowserWindow({topmostChrome, editor, code, mail}), std::nullopt);

  // The kind needs both the class and the executable: Firefox's class with chrome.exe gives none,
  // and "Firefox.exe" in another case still counts.
  EXPECT_EQ(BrowserKindOf("Chrome_WidgetWin_1", "chrome.exe"), BrowserKind::Chrome);
  EXPECT_EQ(BrowserKindOf("Chrome_WidgetWin_1", "msedge.exe"), BrowserKind::Edge);
  EXPECT_EQ(BrowserKindOf("MozillaWindowClass", "Firefox.exe"), BrowserKind::Firefox);
  EXPECT_EQ(BrowserKindOf("MozillaWindowClass", "chrome.exe"), std::nullopt);
}

// Sources that answer as told and note that they were asked.
struct FakeDde : DdeBrowser {
  // The default is no page with NoBrowser, the case in which the capture goes on to the address
  // bar, as AddressBarSecondWithTheTitleFromTheCaption relies on.
  CaptureResult result{std::nullopt, CaptureFailure::NoBrowser};
  // Calls are counted so a test can prove that a later source was never consulted.
  int asked = 0;
  CaptureResult Capture() override {
    ++asked;
    return result;
  }
};

struct FakeAddressBar : BrowserAddressBar {
  AddressBarResult result;
  int asked = 0;
  AddressBarResult Read() override {
    ++asked;
    return result;
  }
};

struct FakeClipboard : ClipboardText {
  std::optional<std::string> text;
  int asked = 0;
  std::optional<std::string> Text() override {
    ++asked;
    return text;
  }
};

class CapturePageTest : public ::testing::Test {
 protected:
  // Each call runs the whole chain anew over the three fakes, so a test may change one fake and
  // capture again.
  CaptureOutcome Capture() { return CapturePage(dde, bar, clipboard); }
  // Only the reading is set; the failure and browser stay as they were, and a present reading is
  // what counts, as the "a search term" case below shows.
  void BarReads(BrowserKind browser, std::string caption, std::string address) {
    bar.result.reading = AddressBarReading{browser, std::move(caption), std::move(address)};
  }
  // The reading is cleared first, because one left from an earlier call would be taken over the
  // failure; the browser is the one the message is expected to name.
  void BarFails(AddressBarFailure failure, BrowserKind browser = BrowserKind::Chrome) {
    bar.result.reading.reset();
    bar.result.failure = failure;
    bar.result.browser = browser;
  }

  FakeDde dde;
  FakeAddressBar bar;
  FakeClipboard clipboard;
};

// A page from DDE ends the capture: the address bar and the clipboard, both holding other
// addresses, are never asked, and the title handed over through Sjis is expected back as the plain
// literal.
TEST_F(CapturePageTest, DdeFirstAndAloneWhenItAnswers) {
  // The failure set beside a page is expected to have no effect while the page is there.
  dde.result = {BrowserPage{"http://a.test/", Sjis("ページ")}, CaptureFailure::NoData};
  BarReads(BrowserKind::Edge, "Other - Personal - Microsoft Edge", "b.test");
  clipboard.text = "https://c.test/";
  CaptureOutcome outcome = Capture();
  EXPECT_EQ(outcome.source, PageSource::Dde);
  EXPECT_EQ(outcome.url, "http://a.test/");
  EXPECT_EQ(outcome.name, "ページ");
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(bar.asked + clipboard.asked, 0);
}

// A DDE server that answered but failed stops the chain too, with that failure's own message and
// no url, name or source, even though the clipboard holds an address; NoBrowser is not among
// these, being the case that lets the chain go on.
TEST_F(CapturePageTest, ADdeServerThatFailsKeepsItsOwnMessage) {
  for (CaptureFailure failure :
       {CaptureFailure::TimedOut, CaptureFailure::NoData, CaptureFailure::TooFewValues, CaptureFailure::BadEscape}) {
    dde.result = {std::nullopt, failure};
    clipboard.text = "https://c.test/";
    CaptureOutcome outcome = Capture();
    EXPECT_EQ(outcome.message, CaptureFailureMessage(failure));
    EXPECT_FALSE(outcome.url || outcome.name || outcome.source);
  }
  EXPECT_EQ(bar.asked + clipboard.asked, 0);
}

TEST_F(CapturePageTest, AddressBarSecondWithTheTitleFromTheCaption) {
  BarReads(BrowserKind::Edge, "Example Domain - Personal - " + kEdge, "example.com/x");
  clipboard.text = "https://c.test/";
  CaptureOutcome outcome = Capture();
  EXPECT_EQ(dde.asked, 1);
  EXPECT_EQ(outcome.source, PageSource::AddressBar);
  EXPECT_EQ(outcome.url, "https://example.com/x");
  EXPECT_EQ(outcome.name, "Example Domain");
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(clipboard.asked, 0);
}

// Every address bar failure falls through to the clipboard, which fills the url only, leaves the
// name unset, and has the message say the clipboard was used.
TEST_F(CapturePageTest, ClipboardThirdFillsTheAddressOnlyAndSaysWhereItCameFrom) {
  for (AddressBarFailure failure :
       {AddressBarFailure::NoBrowserWindow, AddressBarFailure::NoAddressBar, AddressBarFailure::TimedOut}) {
    BarFails(failure);
    clipboard.text = " https://c.test/page\r\n";
    CaptureOutcome outcome = Capture();
    EXPECT_EQ(outcome.source, PageSource::Clipboard);
    EXPECT_EQ(outcome.url, "https://c.test/page");
    EXPECT_EQ(outcome.name, std::nullopt);
    EXPECT_NE(outcome.message.find("クリップボード"), std::string::npos) << outcome.message;
  }
  // An address bar holding a search term counts as no address either.
  BarReads(BrowserKind::Chrome, "Search - Google Chrome", "quill pad");
  // The reading exists but its text is not an address, so the clipboard's address is taken.
  EXPECT_EQ(Capture().source, PageSource::Clipboard);
}

// Each message must start with what failed for the named browser and then carry the same four
// pieces of advice; the clipboard holds nothing, plain text, or two addresses, none of which
// AddressFromClipboard accepts.
TEST_F(CapturePageTest, EachFailureSaysWhatWasTriedAndWhatToDo) {
  struct Case {
    const char* what;
    std::optional<AddressBarReading> reading;
    AddressBarFailure failure;
    BrowserKind browser;
    std::optional<std::string> clipboardText;
    const char* said;
  };
  const Case cases[] = {
      {"nothing at all", std::nullopt, AddressBarFailure::NoBrowserWindow, BrowserKind::Chrome, std::nullopt,
       "Internet Explorer（DDE）も、Edge、Chrome、Firefox のウィンドウも見つかりませんでした。"},
      {"no address bar", std::nullopt, AddressBarFailure::NoAddressBar, BrowserKind::Firefox, "plain text",
       "Mozilla Firefox のウィンドウからアドレス欄を読み取れませんでした。"},
      {"a busy browser", std::nullopt, AddressBarFailure::TimedOut, BrowserKind::Edge,
       "https://two.test/ https://three.test/", "Microsoft Edge が応答しませんでした。"},
      {"a search term", AddressBarReading{BrowserKind::Chrome, "x - Google Chrome", "quill pad"},
       AddressBarFailure::NoBrowserWindow, BrowserKind::Chrome, std::nullopt,
       "Google Chrome のアドレス欄にページのアドレスがありませんでした"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The result is built whole so that a reading from the previous case cannot linger.
    bar.result = AddressBarResult{c.reading, c.failure, c.browser};
    clipboard.text = c.clipboardText;
    CaptureOutcome outcome = Capture();
    EXPECT_FALSE(outcome.url || outcome.name || outcome.source);
    // rfind from position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(outcome.message.rfind(c.said, 0), 0u) << outcome.message;
    for (const char* advice : {"クリップボードにもアドレスはありませんでした。",
                               "Edge、Chrome または Firefox で登録したいページを表示してから",
                               "アドレスをコピーしてからもう一度押す", "下の欄に入力してください"})
      EXPECT_NE(outcome.message.find(advice), std::string::npos) << advice;
  }
}

TEST_F(CapturePageTest, TheTitleAndTheAddressPassTheItemEditorsChecks) {
  // A title the editor would refuse as a name: the address goes in, the
  // name stays, and the editor's own message says why.
  BarReads(BrowserKind::Chrome, "[#x#] - Google Chrome", "https://a.test/");
  CaptureOutcome outcome = Capture();
  EXPECT_EQ(outcome.url, "https://a.test/");
  EXPECT_EQ(outcome.name, std::nullopt);
  // NameRefusal gives the editor's own text for the name, and the capture's message is expected to
  // contain it rather than a text of its own.
  EXPECT_NE(outcome.message.find(NameRefusal("[#x#]")), std::string::npos) << outcome.message;

  // A title with a character outside Shift-JIS is dropped like a refused name, and the message
  // names the character.
  BarReads(BrowserKind::Chrome, "Smile 😀 - Google Chrome", "https://a.test/");
  outcome = Capture();
  EXPECT_EQ(outcome.url, "https://a.test/");
  EXPECT_EQ(outcome.name, std::nullopt);
  EXPECT_NE(outcome.message.find("😀"), std::string::npos) << outcome.message;

  // An address without a Shift-JIS form is refused whole.
  BarReads(BrowserKind::Chrome, "Page - Google Chrome", "https://a.test/😀");
  outcome = Capture();
  EXPECT_FALSE(outcome.url || outcome.name || outcome.source);
  // Here the message is exactly the URL refusal, with nothing from the capture added.
  EXPECT_EQ(outcome.message, UrlRefusal("https://a.test/😀"));

  // A page without a title empties the name box, as over DDE.
  dde.result = {BrowserPage{"http://a.test/", ""}, CaptureFailure::NoData};
  outcome = Capture();
  EXPECT_EQ(outcome.name, "");
  EXPECT_EQ(outcome.message, "");
}

}  // namespace
}  // namespace qpad::editor
