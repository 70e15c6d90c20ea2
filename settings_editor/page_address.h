#pragma once
// A web page's address as a browser's address bar or the clipboard gives
// it, made into the address that an item opens (UTF-8).

#include <optional>
#include <string>
#include <string_view>

namespace qpad::editor {

// The address bar's text as an address: one with "http://" or "https://"
// as it is; one without a scheme gets "https://" back when the browser
// hides that scheme and the text begins with a host name; nullopt for
// anything else: an empty bar, a search term, a browser's own page
// ("edge://", "about:") or a file.
std::optional<std::string> AddressFromAddressBar(std::string_view text, bool browserHidesHttps);

// The clipboard's text when it is one http or https address and nothing
// else (blanks and line ends around it aside); nullopt otherwise.
std::optional<std::string> AddressFromClipboard(std::string_view text);

}  // namespace qpad::editor
