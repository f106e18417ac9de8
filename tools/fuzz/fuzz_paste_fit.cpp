// The fit of a paste (runtime/paste_fit.h): any box, selection, pasted text, limit and line bound. What
// the box takes is, line by line, a prefix of whole characters of the pasted lines; the box it leaves
// keeps its limit, and no line of it that the paste touched is longer than the bound unless a line it
// took part of was already that long. Nothing taken leaves the box as it was.
#include <algorithm>
#include <utility>

#include "fuzz_support.h"
#include "runtime/paste_fit.h"

namespace {

const std::string kBreak = "\r\n";

// The text's lines as [begin, end) spans between its "\r\n".
std::vector<std::pair<size_t, size_t>> Lines(const std::string& text)
{
    std::vector<std::pair<size_t, size_t>> lines;
    size_t begin = 0;
    for (size_t at = text.find(kBreak); at != std::string::npos; at = text.find(kBreak, begin)) {
        lines.push_back({begin, at});
        begin = at + 2;
    }
    lines.push_back({begin, text.size()});
    return lines;
}

// The longest line with a byte in [from, to], its ends counted.
size_t LongestLineAround(const std::string& text, size_t from, size_t to)
{
    size_t longest = 0;
    for (const auto& [begin, end] : Lines(text))
        if (begin <= to && end >= from)
            longest = std::max(longest, end - begin);
    return longest;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> parts;
    for (const auto& [begin, end] : Lines(text))
        parts.push_back(text.substr(begin, end - begin));
    return parts;
}

// A place a caret can stand: a character's start (or the end), never inside a line break.
size_t CaretPlace(const std::string& text, size_t index)
{
    std::vector<size_t> places = ReferenceStarts(text);
    places.push_back(text.size());
    std::vector<size_t> allowed;
    for (size_t at : places)
        if (!(at > 0 && at < text.size() && text[at - 1] == '\r' && text[at] == '\n'))
            allowed.push_back(at);
    return allowed[index % allowed.size()];
}

bool IsCharacterBoundary(const std::string& line, size_t length)
{
    if (length == line.size())
        return true;
    const std::vector<size_t> starts = ReferenceStarts(line);
    return std::find(starts.begin(), starts.end(), length) != starts.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const std::string box = in.Text(80);
    size_t start = CaretPlace(box, static_cast<size_t>(in.IntInRange(0, 255)));
    size_t end = CaretPlace(box, static_cast<size_t>(in.IntInRange(0, 255)));
    if (end < start)
        std::swap(start, end);
    const std::string pasted = in.Text(80);
    const size_t limit = static_cast<size_t>(in.IntInRange(0, 200));
    const size_t bound = static_cast<size_t>(in.IntInRange(0, 24));

    const std::string fitted = FitPaste(pasted, PasteSite{box, start, end}, limit, bound);

    // Line by line, a prefix of whole characters of the pasted lines.
    const std::vector<std::string> fittedLines = SplitLines(fitted), pastedLines = SplitLines(pasted);
    FUZZ_CHECK(fittedLines.size() <= pastedLines.size());
    for (size_t n = 0; n < fittedLines.size(); ++n) {
        FUZZ_CHECK(pastedLines[n].compare(0, fittedLines[n].size(), fittedLines[n]) == 0);
        FUZZ_CHECK(IsCharacterBoundary(pastedLines[n], fittedLines[n].size()));
    }
    if (fitted.empty())
        return 0;  // refused (or nothing pasted): the box as it was
    // The box's limit, counting what it keeps beside the selection.
    const size_t kept = box.size() - (end - start);
    FUZZ_CHECK(kept + fitted.size() <= std::max(limit, kept));
    // The bound of a line: the lines the paste left, the joined ends included.
    if (bound != 0) {
        const std::string after = box.substr(0, start) + fitted + box.substr(end);
        const size_t longestBefore = LongestLineAround(box, start, end);
        FUZZ_CHECK(LongestLineAround(after, start, start + fitted.size()) <= std::max(bound, longestBefore));
    }
    return 0;
}
