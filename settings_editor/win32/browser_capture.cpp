/*
 * Asks the browser for its page over DDE and reads the clipboard's Unicode text.
 * CaptureBrowserPage sets up a client-only DDEML instance, connects to the IExplore service on the
 * WWW_GetWindowInfo topic, and requests one item as CF_TEXT. It hands the text up to the first NUL
 * to ParseBrowserReply, and each failure on the way maps to NoBrowser, TimedOut or NoData.
 * ClipboardWin32::Text copies CF_UNICODETEXT out of the locked clipboard block and returns it as
 * UTF-8.
 */
#include "settings_editor/win32/browser_capture.h"

#include <windows.h>
#include <ddeml.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "platform/win32/unique_handle.h"

namespace qpad::editor::win32 {
namespace {

constexpr const char* kService = "IExplore";
constexpr const char* kTopic = "WWW_GetWindowInfo";
constexpr const char* kItem = "0xFFFFFFFF";  // the browser window that was active last
constexpr DWORD kTimeoutMs = 10000;

// A client-only instance still needs a callback, but none of its events are acted on.
HDDEDATA CALLBACK IgnoreDdeEvents(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) { return nullptr; }

// One DDEML client instance with its string handles; everything it set up
// is released on every way out.
class DdeClient {
 public:
  DdeClient() {
    if (::DdeInitializeA(&instance_, IgnoreDdeEvents, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) instance_ = 0;
  }
  ~DdeClient() {
    for (HSZ text : strings_) ::DdeFreeStringHandle(instance_, text);
    if (instance_ != 0) ::DdeUninitialize(instance_);
  }
  DdeClient(const DdeClient&) = delete;
  DdeClient& operator=(const DdeClient&) = delete;

  bool ok() const { return instance_ != 0; }
  DWORD instance() const { return instance_; }

  // Only handles that were created are recorded, so the destructor frees each one once.
  HSZ String(const char* text) {
    HSZ handle = ::DdeCreateStringHandleA(instance_, text, CP_WINANSI);
    if (handle) strings_.push_back(handle);
    return handle;
  }

 private:
  DWORD instance_ = 0;
  std::vector<HSZ> strings_;
};

class Conversation {
 public:
  explicit Conversation(HCONV conversation) : conversation_(conversation) {}
  ~Conversation() {
    if (conversation_) ::DdeDisconnect(conversation_);
  }
  Conversation(const Conversation&) = delete;
  Conversation& operator=(const Conversation&) = delete;
  HCONV get() const { return conversation_; }

 private:
  HCONV conversation_;
};

}  // namespace

CaptureResult CaptureBrowserPage() {
  DdeClient client;
  if (!client.ok()) return {std::nullopt, CaptureFailure::NoBrowser};
  // Declared after `client`, so it is disconnected before the client frees its string handles and
  // uninitializes.
  Conversation conversation(::DdeConnect(client.instance(), client.String(kService), client.String(kTopic), nullptr));
  if (!conversation.get()) return {std::nullopt, CaptureFailure::NoBrowser};

  HDDEDATA data = ::DdeClientTransaction(nullptr, 0, conversation.get(), client.String(kItem), CF_TEXT, XTYP_REQUEST,
                                         kTimeoutMs, nullptr);
  if (!data) {
    // DdeGetLastError tells the 10 s timeout apart from a refused or empty request.
    bool timedOut = ::DdeGetLastError(client.instance()) == DMLERR_DATAACKTIMEOUT;
    return {std::nullopt, timedOut ? CaptureFailure::TimedOut : CaptureFailure::NoData};
  }
  // A null buffer only asks for the size of the data.
  DWORD size = ::DdeGetData(data, nullptr, 0, 0);
  std::string reply(size, '\0');
  if (size > 0) ::DdeGetData(data, reinterpret_cast<BYTE*>(reply.data()), size, 0);
  ::DdeFreeDataHandle(data);
  // Cuts at the first NUL, so a 6-byte reply holding "a,b" and three NULs keeps "a,b"; without a
  // NUL the whole reply stays.
  reply.resize(reply.find('\0') == std::string::npos ? reply.size() : reply.find('\0'));
  if (reply.empty()) return {std::nullopt, CaptureFailure::NoData};
  return ParseBrowserReply(reply);
}

std::optional<std::string> ClipboardWin32::Text() {
  platform::win32::ClipboardSession session(owner_);
  if (!session.IsOpen()) return std::nullopt;
  HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
  if (!data) return std::nullopt;
  const auto* text = static_cast<const wchar_t*>(::GlobalLock(data));
  // A failed lock returns before GlobalUnlock, which only a successful lock needs.
  if (!text) return std::nullopt;
  // The text ends at its NUL, or at the end of the memory block.
  const size_t limit = ::GlobalSize(data) / sizeof(wchar_t);
  std::wstring wide(text, std::find(text, text + limit, L'\0'));
  ::GlobalUnlock(data);
  return platform::WideToUtf8(wide);
}

}  // namespace qpad::editor::win32
