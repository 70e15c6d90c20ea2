/*
 * Cuts a browser's DDE reply into comma-separated values and URL-decodes each one.
 * ParseBrowserReply first splits with SplitReplyValues, which calls ReadQuotedValue or
 * ReadPlainValue depending on the value's first character. Both readers advance a shared index and
 * leave it on the separator, which the split loop then consumes. After splitting, every value must
 * decode, and the first two become the URL and the title.
 */
#include "settings_editor/browser_reply.h"

namespace qpad::editor {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsSeparator(char c) { return c == ',' || IsLineEnd(c); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A value that begins with a quote, at `i` on that quote. Leaves `i` on the
// separator that ends the value (or at the end).
std::string ReadQuotedValue(std::string_view reply, size_t& i) {
  size_t close = reply.find('"', i + 1);
  if (close == std::string_view::npos) close = reply.size();
  std::string value(reply.substr(i + 1, close - i - 1));
  // For `"a,b"x,c` with `i` at 0, `close` is 4, the value is `a,b`, and `i` moves to 5. The loop
  // then skips `x`, stopping on the comma at 6. With no closing quote, the value runs to the end
  // of the reply.
  i = close < reply.size() ? close + 1 : close;
  while (i < reply.size() && !IsSeparator(reply[i])) ++i;
  return value;
}

// A value that does not begin with a quote. Leaves `i` on the separator
// that ends it, or just past the character dropped after a quoted stretch.
std::string ReadPlainValue(std::string_view reply, size_t& i) {
  std::string value;
  while (i < reply.size() && !IsSeparator(reply[i])) {
    if (reply[i] != '"') {
      value += reply[i++];
      continue;
    }
    // For `ab"c,d"e,f`, the quote at 2 closes at 6, so the value is `ab"c,d"`. The `e` is then
    // skipped and `i` lands on the comma at 8.
    size_t close = reply.find('"', i + 1);
    // An unclosed quote takes the rest of the reply, and `i` ends at its size.
    if (close == std::string_view::npos) close = reply.size() - 1;
    value.append(reply.substr(i, close - i + 1));
    i = close + 1;
    if (i < reply.size()) ++i;  // the character after the closing quote
    break;
  }
  return value;
}

}  // namespace

std::string CaptureFailureMessage(CaptureFailure failure) {
  switch (failure) {
    case CaptureFailure::NoBrowser:
      return "ブラウザ（Internet Explorer）に接続できませんでした。"
             "ブラウザで登録したいページを表示してから、もう一度押してください。";
    case CaptureFailure::TimedOut:
      return "ブラウザが10秒以内に応答しませんでした。もう一度押してください。";
    case CaptureFailure::NoData:
      return "ブラウザからページの情報を受け取れませんでした。";
    case CaptureFailure::TooFewValues:
      return "ブラウザの応答にページのURLと名称がそろっていませんでした。";
    case CaptureFailure::BadEscape:
      return "ブラウザの応答に読めない「%」の表記がありました。";
  }
  // Reached only for a value outside the enum.
  return {};
}

std::vector<std::string> SplitReplyValues(std::string_view reply) {
  std::vector<std::string> values;
  size_t i = 0;
  bool afterComma = false;  // a comma always opens one more value
  for (;;) {
    while (i < reply.size() && IsLineEnd(reply[i])) ++i;
    // A trailing comma still produces one more, empty, value: `a,` gives `a` and an empty string.
    // An empty reply gives no values.
    if (i >= reply.size() && !afterComma) break;
    if (i < reply.size() && reply[i] == '"') values.push_back(ReadQuotedValue(reply, i));
    else values.push_back(ReadPlainValue(reply, i));
    afterComma = false;
    if (i >= reply.size()) break;
    // A CR or LF ends the value without opening another one. Further line ends are skipped at the
    // top of the loop.
    if (IsSeparator(reply[i])) afterComma = reply[i++] == ',';
  }
  return values;
}

std::optional<std::string> UrlDecode(std::string_view value) {
  std::string decoded;
  for (size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c == '+') {
      decoded += ' ';
    } else if (c != '%') {
      decoded += c;
    } else if (i + 1 < value.size() && value[i + 1] == '%') {
      decoded += '%';
      ++i;
    } else {
      int high = i + 1 < value.size() ? HexDigit(value[i + 1]) : -1;
      int low = i + 2 < value.size() ? HexDigit(value[i + 2]) : -1;
      // `%41` gives 4*16+1 = 65. A `%` with fewer than two hex digits after it fails, as does
      // `%00`.
      if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
      decoded += static_cast<char>(high * 16 + low);
      // Together with the loop's own increment, this skips the `%` and both digits.
      i += 2;
    }
  }
  return decoded;
}

CaptureResult ParseBrowserReply(std::string_view reply) {
  std::vector<std::string> values = SplitReplyValues(reply);
  if (values.size() < 2) return {std::nullopt, CaptureFailure::TooFewValues};
  std::vector<std::string> decoded;
  for (const std::string& value : values) {
    std::optional<std::string> text = UrlDecode(value);
    if (!text) return {std::nullopt, CaptureFailure::BadEscape};
    decoded.push_back(*text);
  }
  // The failure field is ignored when `page` is set. Values after the second are decoded but
  // dropped.
  return {BrowserPage{decoded[0], decoded[1]}, CaptureFailure::NoData};
}

}  // namespace qpad::editor
