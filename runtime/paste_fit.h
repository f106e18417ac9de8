#pragma once
// What of a paste fits a box, decided on the texts alone (GBK bytes): the box's limit of bytes, and
// for boxes of several lines the most bytes one line may hold. A line is what runs between two
// "\r\n", as the platform's box breaks them; a lone "\n" stays on its line.
#include <cstddef>
#include <string>

// The box a paste goes into: its text and the selection the paste replaces, in bytes of that text
// (start <= end; offsets past the text's end count as its end).
struct PasteSite {
    std::string text;
    size_t selectionStart = 0;
    size_t selectionEnd = 0;
};

// The part of `pasted` the box takes. Its lines are taken in turn while the box's limit of `limit`
// bytes leaves room (a line break goes in whole or not at all); each keeps its first whole characters
// that leave its line of the box at most `longestLine` bytes long (0: lines are not bounded), counting
// what the box keeps of that line: the first line joins the rest of the box's line before the
// selection, the last line taken the rest after it. The result equals `pasted` when everything fits.
// It is empty when nothing fits: the paste is then refused whole and the selection stays, since taking
// it away could join two lines past the bound.
std::string FitPaste(const std::string& pasted, const PasteSite& site, size_t limit, size_t longestLine);

// What an edit of a box of several lines does to the line where it happens: the site's selection
// replaced by `inserted` bytes that hold no line break (typing; 0 for a deletion, the selection being
// what goes). The line the edit leaves, and the longest of the lines it takes part of, in bytes.
struct EditedLine {
    size_t after = 0;
    size_t longestBefore = 0;
    // The edit makes a line longer than `longestLine` bytes that was not so long before.
    bool Lengthens(size_t longestLine) const { return after > longestLine && after > longestBefore; }
};
EditedLine LineAfterEdit(const PasteSite& site, size_t inserted);
