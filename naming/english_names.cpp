#include "english_names.h"

#include "char_data.h"
#include "runtime/text.h"

namespace {

// The plain letter of the first letter of a reading: an ASCII letter as it is; a vowel of GBK's pinyin
// block (A8 A1-BA: ā á ǎ à ē ... ǜ ü ê) without its mark; nothing for anything else.
std::string PlainFirstLetter(const std::string& reading)
{
    if (reading.empty())
        return "";
    const unsigned char lead = static_cast<unsigned char>(reading[0]);
    if (lead < 0x80)
        return (lead | 0x20) >= 'a' && (lead | 0x20) <= 'z' ? reading.substr(0, 1) : "";
    if (lead != 0xA8 || reading.size() < 2)
        return "";
    static const char kVowels[] = "aaaaeeeeiiiioooouuuuvvvvve";  // A1 to BA, in the block's order
    const unsigned trail = static_cast<unsigned char>(reading[1]);
    if (trail < 0xA1 || trail >= 0xA1 + sizeof kVowels - 1)
        return "";
    return std::string(1, kVowels[trail - 0xA1]);
}

}  // namespace

std::string EnglishNameInitial(const std::string& surnameText)
{
    return TextToUpper(PlainFirstLetter(GetNamePinyin(surnameText, 1)));
}

std::vector<std::string> MatchEnglishNames(const std::string& list, const std::string& surnameText)
{
    const std::string initial = EnglishNameInitial(surnameText);
    std::vector<std::string> matches;
    if (initial.empty())
        return matches;
    for (const std::string& line : TextSplit(list, "\r\n"))
        if (TextLeft(line, 1) == initial)
            matches.push_back(line);
    return matches;
}

std::vector<std::string> EnglishNameCells(const std::string& line)
{
    std::vector<std::string> cells = TextSplit(line, "\t");
    cells.resize(kEnglishNameCells);
    return cells;
}
