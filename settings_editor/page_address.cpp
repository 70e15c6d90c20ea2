#include "settings_editor/page_address.h"

#include <algorithm>
#include <cctype>

namespace qpad::editor {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool HasBlank(std::string_view text) { return std::any_of(text.begin(), text.end(), IsBlank); }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// The host part of an address without its scheme: up to the first "/",
// "?" or "#".
std::string_view HostPart(std::string_view address) {
  return address.substr(0, std::min(address.find_first_of("/?#"), address.size()));
}

bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A host name with an optional port: "localhost", or dot-separated labels
// of letters, digits and hyphens (characters beyond ASCII allowed, as in
// Japanese domain names) whose last label is not a number unless all four
// are (an IPv4 address).
bool LooksLikeHost(std::string_view host) {
  size_t colon = host.rfind(':');
  if (colon != std::string_view::npos) {
    if (!IsDigits(host.substr(colon + 1))) return false;
    host = host.substr(0, colon);
  }
  if (host == "localhost") return true;
  int labels = 0, numeric = 0;
  bool lastNumeric = false;
  for (size_t start = 0;;) {
    size_t dot = host.find('.', start);
    std::string_view label = host.substr(start, dot == std::string_view::npos ? host.npos : dot - start);
    if (label.empty()) return false;
    for (char c : label) {
      unsigned char u = static_cast<unsigned char>(c);
      if (u < 0x80 && !std::isalnum(u) && c != '-') return false;
    }
    ++labels;
    lastNumeric = IsDigits(label);
    numeric += lastNumeric ? 1 : 0;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (labels < 2) return false;
  return !lastNumeric || (labels == 4 && numeric == 4);
}

// "http://" or "https://" followed by a host.
bool IsWebAddress(std::string_view text) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
    if (StartsWithIgnoringCase(text, scheme)) return !HostPart(text.substr(scheme.size())).empty();
  return false;
}

}  // namespace

std::optional<std::string> AddressFromAddressBar(std::string_view text, bool browserHidesHttps) {
  text = Trimmed(text);
  if (text.empty() || HasBlank(text)) return std::nullopt;
  if (IsWebAddress(text)) return std::string(text);
  if (!browserHidesHttps || !LooksLikeHost(HostPart(text))) return std::nullopt;
  return "https://" + std::string(text);
}

std::optional<std::string> AddressFromClipboard(std::string_view text) {
  text = Trimmed(text);
  if (HasBlank(text) || !IsWebAddress(text)) return std::nullopt;
  return std::string(text);
}

}  // namespace qpad::editor
