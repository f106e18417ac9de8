#include "runtime/paste_fit.h"

#include <algorithm>

#include "codepage/codepage.h"

namespace {

constexpr char kLineBreak[] = "\r\n";

// The length of the first whole characters of text[from, end) that fit in `room` bytes.
size_t LengthWithin(const std::string& text, size_t from, size_t end, size_t room)
{
    size_t at = from;
    while (at < end) {
        const size_t length = static_cast<size_t>(GbkCharLengthAt(text, at));
        if (at + length > end || at + length - from > room)
            break;
        at += length;
    }
    return at - from;
}

}  // namespace

std::string FitPaste(const std::string& pasted, const PasteSite& site, size_t limit, size_t longestLine)
{
    const std::string& box = site.text;
    const size_t start = std::min(site.selectionStart, box.size());
    const size_t end = std::clamp(site.selectionEnd, start, box.size());
    const size_t kept = box.size() - (end - start);
    const size_t room = limit > kept ? limit - kept : 0;
    // What the box keeps of the line where the paste begins, and of the line where it ends.
    size_t before = start;
    if (start >= 2) {
        const size_t lineStart = box.rfind(kLineBreak, start - 2);
        if (lineStart != std::string::npos)
            before = start - (lineStart + 2);
    }
    const size_t lineEnd = box.find(kLineBreak, end);
    const size_t after = (lineEnd == std::string::npos ? box.size() : lineEnd) - end;
    // The most bytes of a pasted line that its line of the box takes beside `around` bytes of the box.
    const auto lineRoomBeside = [longestLine](size_t around) {
        return longestLine == 0 ? std::string::npos : longestLine > around ? longestLine - around : 0;
    };
    // Line by line, until the box's room is used up: a line break goes in whole or not at all. The last
    // line kept, wherever the room ends, is joined to what the box keeps after the selection.
    std::string fitted;
    for (size_t from = 0;;) {
        const size_t breakAt = pasted.find(kLineBreak, from);
        const bool lastPasted = breakAt == std::string::npos;
        const size_t lineEnd = lastPasted ? pasted.size() : breakAt;
        const size_t left = room - fitted.size();
        const size_t first = from == 0 ? before : 0;
        size_t length = LengthWithin(pasted, from, lineEnd, std::min(left, lineRoomBeside(first)));
        const bool last = lastPasted || left - length < 2;
        if (last)
            length = LengthWithin(pasted, from, lineEnd, std::min(left, lineRoomBeside(first + after)));
        fitted.append(pasted, from, length);
        if (last)
            break;
        fitted += kLineBreak;
        from = breakAt + 2;
    }
    return fitted;
}

EditedLine LineAfterEdit(const PasteSite& site, size_t inserted)
{
    const std::string& box = site.text;
    const size_t start = std::min(site.selectionStart, box.size());
    const size_t end = std::clamp(site.selectionEnd, start, box.size());
    const size_t breakBefore = start >= 2 ? box.rfind(kLineBreak, start - 2) : std::string::npos;
    const size_t lineStart = breakBefore == std::string::npos ? 0 : breakBefore + 2;
    const size_t breakAfter = box.find(kLineBreak, end);
    const size_t lineEnd = breakAfter == std::string::npos ? box.size() : breakAfter;
    EditedLine line;
    line.after = (start - lineStart) + inserted + (lineEnd - end);
    // The lines from the one the selection starts in to the one it ends in.
    for (size_t from = lineStart; from <= lineEnd;) {
        const size_t next = box.find(kLineBreak, from);
        const size_t to = next == std::string::npos || next > lineEnd ? lineEnd : next;
        line.longestBefore = std::max(line.longestBefore, to - from);
        if (to >= lineEnd)
            break;
        from = to + 2;
    }
    return line;
}
