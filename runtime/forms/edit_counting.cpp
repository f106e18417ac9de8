#include "runtime/forms/edit_counting.h"

#include "codepage/codepage.h"

namespace forms {
namespace {

constexpr char kOneChineseCharacter[] = "\xD5\xC5";  // 张

HWND MakeProbe()
{
    return CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// A box limited to one unit refuses a two-byte character where the unit is a byte.
bool MeasureLimitCountsBytes()
{
    HWND probe = MakeProbe();
    if (!probe)
        return false;
    SendMessageA(probe, EM_LIMITTEXT, 1, 0);
    SendMessageA(probe, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(kOneChineseCharacter));
    const bool countsBytes = GetWindowTextLengthA(probe) == 0;
    DestroyWindow(probe);
    return countsBytes;
}

// The end of a box holding one Chinese character lies at 2 where positions are bytes.
bool MeasurePositionsCountBytes()
{
    HWND probe = MakeProbe();
    if (!probe)
        return false;
    SetWindowTextA(probe, kOneChineseCharacter);
    SendMessageA(probe, EM_SETSEL, 0, -1);
    DWORD end = 0;
    SendMessageA(probe, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
    DestroyWindow(probe);
    return end == 2;
}

}  // namespace

bool AnsiEditLimitCountsBytes()
{
    static const bool countsBytes = MeasureLimitCountsBytes();
    return countsBytes;
}

bool AnsiEditPositionsCountBytes()
{
    static const bool countsBytes = MeasurePositionsCountBytes();
    return countsBytes;
}

size_t ByteOffsetOfPosition(const std::string& text, size_t position)
{
    if (AnsiEditPositionsCountBytes())
        return position < text.size() ? position : text.size();
    size_t offset = 0;
    for (size_t characters = 0; characters < position && offset < text.size(); ++characters)
        offset += static_cast<size_t>(GbkCharLengthAt(text, offset));
    return offset;
}

}  // namespace forms
