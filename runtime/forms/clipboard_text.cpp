/*
 * Moves GBK text (CF_TEXT) on and off the clipboard. Both directions open it through
 * OpenClipboardSoon and close it before returning, so the clipboard is held only for the moment of
 * emptying and placing or of reading. Setting copies the text with its terminating zero into
 * movable memory before the clipboard is opened, and reading copies the bytes into a std::string
 * before it is closed.
 */
#include "runtime/forms/clipboard_text.h"

#include <cstring>

#include "runtime/forms/sent_messages.h"

namespace {

// Another program may hold the clipboard for a moment.
bool OpenClipboardSoon(HWND owner)
{
    // Ten tries with a 5 ms pause between them, about 50 ms in all, before the caller gets false.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        PauseAnsweringSentMessages(5);
    }
    return false;
}

}  // namespace

bool SetClipboardText(HWND owner, const std::string& text)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!memory)
        return false;
    if (char* bytes = static_cast<char*>(GlobalLock(memory))) {
        std::memcpy(bytes, text.c_str(), text.size() + 1);
        GlobalUnlock(memory);
    } else {
        GlobalFree(memory);
        return false;
    }
    if (!OpenClipboardSoon(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_TEXT, memory) != nullptr;
    CloseClipboard();
    // On failure the memory is still ours to free; on success it belongs to the clipboard and
    // freeing it here would leave the clipboard a dead handle.
    if (!placed)
        GlobalFree(memory);  // the clipboard took it only on success
    return placed;
}

std::string GetClipboardText(HWND owner)
{
    if (!OpenClipboardSoon(owner))
        return std::string();
    std::string text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
            // strnlen bounded by GlobalSize stops at the block's end, so a block placed by another
            // program without a terminating zero is not read past it.
            text.assign(bytes, strnlen(bytes, GlobalSize(data)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}
