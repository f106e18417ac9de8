/*
 * Table-driven tests of FitPaste and LineAfterEdit, each case naming itself and giving a box, a
 * selection in bytes, the text pasted or typed, the bounds and the expected outcome. FitPaste is
 * checked both by the text it returns and, through BoxAfterPaste, by the box a paste leaves, so
 * that a refused paste is seen to keep the selection.
 */
#include "runtime/paste_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// As longestLine, 0 leaves the lines of the box unbounded.
constexpr size_t kNoLineBound = 0;

// In the first test `kept` is the text FitPaste returns; in the second it is the whole box
// BoxAfterPaste leaves.
struct FitCase {
    const char* what;
    const char* box;
    size_t selectionStart, selectionEnd;
    const char* pasted;
    size_t limit, longestLine;
    const char* kept;
};

TEST(FitPaste, KeepsWhatFitsTheLimitAndEachLine)
{
    // Worked case: in "abc\r\nxy" with the caret at 7 the box keeps "xy" before it, so a bound of
    // 4 leaves 2 bytes and "12345" gives "12". In "abcd" at 2 the first pasted line gets 2 bytes,
    // "5" stays whole, and the last line sits beside "cd", so it also gets 2 bytes.
    const FitCase cases[] = {
        {"everything fits", "ab", 2, 2, "cd\r\nef", 100, 100, "cd\r\nef"},
        {"the limit cuts", "ab", 2, 2, "cdefg", 5, kNoLineBound, "cde"},
        {"the limit keeps whole characters", "", 0, 0, "张王", 3, kNoLineBound, "张"},
        {"the selection is replaced", "abcdef", 1, 5, "xyz", 6, kNoLineBound, "xyz"},
        {"a selection past the end counts to the end", "abc", 1, 99, "xyzw", 4, kNoLineBound, "xyz"},
        {"a full box takes nothing", "abcd", 4, 4, "x", 4, kNoLineBound, ""},
        {"the limit does not split a line break", "", 0, 0, "ab\r\ncd", 3, kNoLineBound, "ab"},
        {"a long line is cut", "", 0, 0, "abcdefg", 100, 4, "abcd"},
        {"lines after a cut one are kept", "", 0, 0, "abcdef\r\nxy\r\nlmnopq", 100, 4, "abcd\r\nxy\r\nlmno"},
        {"the line's start in the box counts", "abc\r\nxy", 7, 7, "12345", 100, 4, "12"},
        {"the line's rest in the box counts", "abc\r\nxy", 5, 5, "1234", 100, 4, "12"},
        {"only the first pasted line joins the start, only the last the rest", "abcd", 2, 2, "1234\r\n5\r\n6789", 100,
         4, "12\r\n5\r\n67"},
        {"a line already too long takes nothing", "abcdef", 6, 6, "x", 100, 4, ""},
        {"the line bound keeps whole characters", "", 0, 0, "张王李", 100, 5, "张王"},
        {"a lone new line stays on its line", "", 0, 0, "ab\ncd", 100, 4, "ab\nc"},
        {"then the limit", "", 0, 0, "abcdef\r\nxyz", 8, 4, "abcd\r\nxy"},
        {"empty paste", "ab", 0, 2, "", 10, 4, ""},
    };
    // `what` labels a failing case in the test output.
    for (const FitCase& c : cases)
        EXPECT_EQ(c.kept, FitPaste(c.pasted, PasteSite{c.box, c.selectionStart, c.selectionEnd}, c.limit, c.longestLine))
            << c.what;
}

// The box a paste leaves: the selection replaced by what fits, or the box as it was when nothing does.
std::string BoxAfterPaste(const FitCase& c)
{
    const std::string box = c.box;
    const std::string kept = FitPaste(c.pasted, PasteSite{box, c.selectionStart, c.selectionEnd}, c.limit, c.longestLine);
    // An empty result means the paste was refused, so the box comes back unchanged with its
    // selection still in it.
    if (kept.empty())
        return box;
    return box.substr(0, c.selectionStart) + kept + box.substr(c.selectionEnd);
}

// Every line the paste leaves keeps its bound, the line the selection's ends join included: a paste
// of which nothing fits is refused whole rather than taking the selection away.
TEST(FitPaste, TheLinesItLeavesKeepTheirBound)
{
    // First case traced: the selection is the "\r\n" after 张, so the two bytes of 张 would join
    // "da" under a bound of 2. Not one byte of "c" fits, so the box keeps its line break.
    const FitCase cases[] = {
        {"nothing fits beside the joined line: refused", "c\r\n张\r\nda", 5, 7, "c", 100, 2, "c\r\n张\r\nda"},
        {"the joined line fits", "ab\r\ncd", 2, 4, "x", 100, 5, "abxcd"},
        {"the joined line takes part of the paste", "ab\r\ncd", 2, 4, "xyz", 100, 5, "abxcd"},
        {"the limit ends the paste at its first line, which joins the rest", "abc", 1, 1, "xy\r\nz", 6, 4, "axbc"},
        {"the limit ends it at a later line", "abc", 1, 1, "x\r\nyzw\r\nv", 10, 4, "ax\r\nyzbc"},
        {"a selection inside a line too long: refused, not deleted", "abcdef", 1, 3, "x", 100, 4, "abcdef"},
        {"lines kept, the last joining the rest", "abcd", 2, 2, "1\r\n234", 100, 4, "ab1\r\n23cd"},
        {"the box full: refused, the selection kept", "abcd", 1, 3, "xyz", 2, kNoLineBound, "abcd"},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(c.kept, BoxAfterPaste(c)) << c.what;
}

// A megabyte on one line, into a box that already holds lines: one pass, and the result keeps both
// bounds.
TEST(FitPaste, AMegabyteLineIsCutToTheLine)
{
    // The box ends in a line break, so the first pasted line starts with nothing before it on its
    // line.
    const std::string box = "王思远\r\n张子轩\r\n";
    const std::string line(1u << 20, 'a');
    // The limit of 24000 leaves far more room than both cut lines take, so only the 1024-byte line
    // bound cuts here.
    const std::string kept = FitPaste(line + "\r\n李" + line, PasteSite{box, box.size(), box.size()}, 24000, 1024);
    // The second line keeps 李, two bytes in GBK, and 1022 letters, 1024 bytes in all.
    EXPECT_EQ(std::string(1024, 'a') + "\r\n李" + std::string(1022, 'a'), kept);
}

// Typing and deleting in a box of lines: the line the edit leaves, and the longest it took part of.
TEST(LineAfterEdit, MeasuresTheLineAnEditLeaves)
{
    // `inserted` counts the bytes typed over the selection; `lengthensPast4` is what Lengthens(4)
    // should return for that edit.
    const struct {
        const char* what;
        std::string box;
        size_t selectionStart, selectionEnd, inserted;
        size_t after, longestBefore;
        bool lengthensPast4;
    } cases[] = {
        {"a letter typed inside a line", "ab\r\ncd", 1, 1, 1, 3, 2, false},
        {"a letter typed onto a full line", "abcd\r\nx", 4, 4, 1, 5, 4, true},
        {"a character of two bytes", "abc", 3, 3, 2, 5, 3, true},
        {"the line break deleted joins two lines", "abc\r\nde", 3, 5, 0, 5, 3, true},
        {"joined lines that fit", "ab\r\nc", 2, 4, 0, 3, 2, false},
        {"a selection over three lines typed over", "abc\r\nxyzzy\r\nde", 1, 12, 1, 4, 5, false},
        {"a selection's ends joined", "abc\r\nxy\r\nde", 3, 9, 0, 5, 3, true},
        {"a line too long already, shortened", "abcdefg", 2, 3, 0, 6, 7, false},
        {"a line too long already, lengthened", "abcdefg", 7, 7, 1, 8, 7, true},
        {"an empty box", "", 0, 0, 1, 1, 0, false},
        {"a selection past the end", "ab", 5, 9, 1, 3, 2, false},
    };
    // Worked case: typing one byte over bytes 1 to 12 of "abc\r\nxyzzy\r\nde" leaves "a", the new
    // byte and "de", 4 bytes. The longest line it touched held 5, so Lengthens(4) is false.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EditedLine line = LineAfterEdit(PasteSite{c.box, c.selectionStart, c.selectionEnd}, c.inserted);
        EXPECT_EQ(line.after, c.after);
        EXPECT_EQ(line.longestBefore, c.longestBefore);
        EXPECT_EQ(line.Lengthens(4), c.lengthensPast4);
    }
}

}  // namespace
