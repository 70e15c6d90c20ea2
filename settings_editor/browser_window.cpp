#include "settings_editor/browser_window.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace qpad::editor {
namespace {

struct BrowserEntry {
  BrowserKind kind;
  const char* className;
  const char* executable;
  const char* name;
  bool hidesHttps;
  // What the caption's own part begins with, after its separator.
  std::array<const char*, 2> brands;
};

// Current Edge, Chrome and Firefox all drop "https://" from the address
// that their address bar shows while it is not being edited.
const std::array<BrowserEntry, 3> kBrowsers = {{
    {BrowserKind::Chrome, "Chrome_WidgetWin_1", "chrome.exe", "Google Chrome", true, {"Google Chrome", nullptr}},
    {BrowserKind::Edge, "Chrome_WidgetWin_1", "msedge.exe", "Microsoft Edge", true, {"Microsoft Edge", nullptr}},
    {BrowserKind::Firefox,
     "MozillaWindowClass",
     "firefox.exe",
     "Mozilla Firefox",
     true,
     {"Mozilla Firefox", "Firefox"}},
}};

// " - " and Firefox's " — " (an em dash).
constexpr std::array<std::string_view, 2> kSeparators = {" - ", " \xE2\x80\x94 "};
// Edge writes its name as "Microsoft", a zero-width space, " Edge".
constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const BrowserEntry& EntryOf(BrowserKind kind) {
  return *std::find_if(kBrowsers.begin(), kBrowsers.end(),
                       [kind](const BrowserEntry& entry) { return entry.kind == kind; });
}

std::string WithoutZeroWidthSpaces(std::string_view text) {
  std::string result(text);
  for (size_t at; (at = result.find(kZeroWidthSpace)) != std::string::npos;) result.erase(at, kZeroWidthSpace.size());
  return result;
}

std::string Trimmed(std::string_view text) {
  size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return std::string(text.substr(begin, text.find_last_not_of(' ') - begin + 1));
}

// Where the browser's own part starts: the last separator followed by one
// of the browser's brands.
std::optional<size_t> BrandPartStart(const BrowserEntry& entry, const std::string& caption) {
  std::optional<size_t> start;
  for (std::string_view separator : kSeparators)
    for (const char* brand : entry.brands) {
      if (!brand) continue;
      size_t at = caption.rfind(std::string(separator) + brand);
      if (at != std::string::npos && (!start || at > *start)) start = at;
    }
  return start;
}

// Edge's "<title> and 2 more pages": the count of the window's other tabs.
std::string WithoutTabCount(const std::string& title) {
  static constexpr std::string_view kAnd = " and ";
  size_t at = title.rfind(kAnd);
  if (at == std::string::npos) return title;
  std::string_view rest = std::string_view(title).substr(at + kAnd.size());
  size_t digits = 0;
  while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
  if (digits == 0) return title;
  rest.remove_prefix(digits);
  if (rest != " more page" && rest != " more pages") return title;
  return title.substr(0, at);
}

}  // namespace

std::optional<BrowserKind> BrowserKindOf(std::string_view className, std::string_view executable) {
  for (const BrowserEntry& entry : kBrowsers)
    if (className == entry.className && SameIgnoringCase(executable, entry.executable)) return entry.kind;
  return std::nullopt;
}

const char* BrowserName(BrowserKind kind) { return EntryOf(kind).name; }

bool HidesHttpsScheme(BrowserKind kind) { return EntryOf(kind).hidesHttps; }

std::optional<size_t> ChooseBrowserWindow(const std::vector<TopLevelWindow>& windows) {
  auto first = std::find_if(windows.begin(), windows.end(), [](const TopLevelWindow& window) { return window.ours; });
  size_t start = first == windows.end() ? 0 : static_cast<size_t>(first - windows.begin()) + 1;
  for (size_t i = start; i < windows.size(); ++i) {
    const TopLevelWindow& window = windows[i];
    if (window.ours || !window.visible || window.toolWindow || window.owned) continue;
    if (window.caption.empty()) continue;  // hidden helpers and half-built windows
    if (BrowserKindOf(window.className, window.executable)) return i;
  }
  return std::nullopt;
}

std::string TitleFromCaption(BrowserKind kind, std::string_view captionText) {
  const std::string caption = WithoutZeroWidthSpaces(captionText);
  std::optional<size_t> brandPart = BrandPartStart(EntryOf(kind), caption);
  if (!brandPart) {
    size_t last = caption.rfind(" - ");
    return Trimmed(last == std::string::npos ? caption : caption.substr(0, last));
  }
  std::string title = caption.substr(0, *brandPart);
  if (kind == BrowserKind::Edge) {
    // Edge names the window's profile between the page and itself.
    size_t profile = title.rfind(" - ");
    if (profile != std::string::npos) title.resize(profile);
    title = WithoutTabCount(title);
  }
  return Trimmed(title);
}

}  // namespace qpad::editor
