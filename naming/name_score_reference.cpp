#include "naming/name_score_reference.h"

#include <vector>

#include "naming/char_data.h"
#include "naming/name_score.h"
#include "runtime/text.h"

namespace {

int GridDeduction(const std::string& luck, int half, int bad, int worst)
{
    if (luck == "半吉")
        return half;
    if (luck == "凶")
        return bad;
    return luck == "大凶" ? worst : 0;
}

// The Kangxi stroke count of each character (two bytes) of a text.
std::vector<int> StrokesOf(const std::string& text)
{
    std::vector<int> strokes;
    for (size_t at = 0; at + 1 < text.size(); at += 2)
        strokes.push_back(GetKangxiStrokeCount(text.substr(at, 2)));
    return strokes;
}

int Sum(const std::vector<int>& values)
{
    int sum = 0;
    for (int v : values)
        sum += v;
    return sum;
}

// The grids of a surname and a given name of one or two characters each: 天格 the surname's strokes and
// 地格 the given name's, each one more when it is one character; 人格 the surname's last character and
// the given name's first; 总格 all of them; 外格 the surname's first character (1 for a one-character
// surname) and the given name's last (1 for one given character).
FiveGrids GridsOfParts(const std::string& surname, const std::string& given)
{
    const std::vector<int> s = StrokesOf(surname), g = StrokesOf(given);
    const bool oneSurname = s.size() == 1, oneGiven = g.size() == 1;
    FiveGrids grids;
    grids.heaven = IntToText(Sum(s) + (oneSurname ? 1 : 0));
    grids.earth = IntToText(Sum(g) + (oneGiven ? 1 : 0));
    grids.person = IntToText(s.back() + g.front());
    grids.total = IntToText(Sum(s) + Sum(g));
    grids.outer = IntToText((oneSurname ? 1 : s.front()) + (oneGiven ? 1 : g.back()));
    return grids;
}

}  // namespace

std::string ScoreNameFromTexts(ThreeTalentsTable& talents, const std::string& fullName, int surnameChars)
{
    // Names of two to four characters have grids; any other text has them all empty.
    FiveGrids grids;
    const size_t length = fullName.size();
    if (length == 4 || length == 6 || length == 8) {
        int chars = surnameChars;
        const int givenChars = static_cast<int>(length / 2) - chars;
        if (chars < 1 || chars > 2 || givenChars < 1 || givenChars > 2)
            chars = length == 8 ? 2 : 1;
        grids = GridsOfParts(fullName.substr(0, 2 * chars), fullName.substr(2 * chars));
    }
    int deductions = GridDeduction(GetNumberLuck(grids.person), 1, 12, 19) + GridDeduction(GetNumberLuck(grids.earth), 1, 12, 17) +
                     GridDeduction(GetNumberLuck(grids.total), 1, 11, 13);
    const std::string outerLuck = GetNumberLuck(grids.outer);
    if (fullName.size() != 4)
        deductions += GridDeduction(outerLuck, 1, 12, 17);
    const GridDigits digits = ReduceGridsToDigits(grids.heaven, grids.earth, grids.outer, grids.total, grids.person);
    const ThreeTalentsResult three = LookupThreeTalents(talents, DigitToElement(static_cast<int>(TextToInt(digits.heaven))),
                                                        DigitToElement(static_cast<int>(TextToInt(digits.person))),
                                                        DigitToElement(static_cast<int>(TextToInt(digits.earth))));
    deductions += three.luck == "平" ? 2 : three.luck == "凶" ? 29 : 0;
    return IntToText(100 - deductions);
}
