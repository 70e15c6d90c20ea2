/*
 * Finds and sets values in INI text held as a plain string. The text is split into lines with any
 * trailing CR removed; section and key names match without regard to ASCII case; names and values
 * are trimmed of blanks and tabs. WithIniValue gives back the whole text with CRLF after every
 * line.
 */
#include "tests/e2e/support/ini_text.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace qpad::e2e {
namespace {

std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  // A line of only blanks and tabs trims to an empty string.
  if (begin == std::string::npos) return {};
  size_t end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

bool SameName(const std::string& a, const std::string& b) {
  // Case is folded per byte with std::tolower, so only single-byte letters compare without case.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A last line without '\n' is still taken, and a text that ends in "\n" gives no empty last
  // line: "a\r\nb" gives "a" and "b", and "a\n" gives "a" alone.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// "[name]" gives the name; other lines nothing.
std::optional<std::string> SectionOf(const std::string& line) {
  std::string trimmed = Trim(line);
  // "[]" is the shortest header and gives an empty name.
  if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') return std::nullopt;
  return Trim(trimmed.substr(1, trimmed.size() - 2));
}

bool IsHeaderOf(const std::string& line, const std::string& section) {
  std::optional<std::string> name = SectionOf(line);
  return name && SameName(*name, section);
}

bool IsKey(const std::string& line, const std::string& key) {
  size_t equals = line.find('=');
  // A line without '=' is never a key; the name is whatever stands before the first '='.
  return equals != std::string::npos && SameName(Trim(line.substr(0, equals)), key);
}

}  // namespace

std::optional<std::string> IniValue(const std::string& text, const std::string& section, const std::string& key) {
  bool inSection = false;
  for (const std::string& line : Lines(text)) {
    // Every header line sets inSection afresh, so a key is found only below a header of the wanted
    // section, and the first match is returned.
    if (auto name = SectionOf(line)) inSection = SameName(*name, section);
    else if (inSection && IsKey(line, key)) return Trim(line.substr(line.find('=') + 1));
  }
  return std::nullopt;
}

std::string WithIniValue(const std::string& text, const std::string& section, const std::string& key,
                         const std::string& value) {
  std::vector<std::string> lines = Lines(text);
  const std::string entry = key + "=" + value;
  size_t header = 0;
  while (header < lines.size() && !IsHeaderOf(lines[header], section)) ++header;
  // Without the section, a new header and the entry are added at the end of the text.
  if (header == lines.size()) {
    lines.push_back("[" + section + "]");
    lines.push_back(entry);
  } else {
    // For the lines "[S]", "a=1", "", "[T]" and a new key, insertAt ends at 2, so the entry goes
    // right after "a=1" and before the blank line.
    size_t insertAt = header + 1;  // after the section's last non-blank line
    size_t i = header + 1;
    // The scan stops at the next header, at the end of the text, or at the first line that holds
    // the key.
    for (; i < lines.size() && !SectionOf(lines[i]); ++i) {
      if (IsKey(lines[i], key)) break;
      if (!Trim(lines[i]).empty()) insertAt = i + 1;
    }
    // Stopping on the key's line replaces that line; stopping at a header or at the end inserts
    // the entry. Only the first line with the key is replaced.
    if (i < lines.size() && !SectionOf(lines[i])) lines[i] = entry;
    else lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
  }
  std::string result;
  // Every line gets CRLF, the last one too, so a text without a final line break gains one.
  for (const std::string& line : lines) result += line + "\r\n";
  return result;
}

}  // namespace qpad::e2e
