// The shipped name lists keep the sizes and forms the generators rely on.
#include "naming/name_lists.h"

#include <gtest/gtest.h>

#include <set>

#include "naming/char_data.h"
#include "runtime/text.h"

namespace {

// Cuts the text into two-byte units. This is exact only because every character in these lists is
// two bytes, which the check below confirms.
std::vector<std::string> Units(const std::string& text)
{
    std::vector<std::string> units;
    for (size_t at = 0; at < text.size(); at += 2)
        units.push_back(text.substr(at, 2));
    return units;
}

TEST(NameLists, CharacterListsHoldEveryCharacterOnceWithItsFacts)
{
    const std::string boys = BoyNameChars, girls = GirlNameChars;
    // These byte counts mean 540 boy characters and 431 girl characters.
    EXPECT_EQ(1080u, boys.size());
    EXPECT_EQ(862u, girls.size());
    // The nickname list is exactly the boy list followed by the girl list.
    EXPECT_EQ(boys + girls, std::string(NicknameChars));
    for (const std::string* list : {&boys, &girls}) {
        const std::vector<std::string> units = Units(*list);
        // A set as large as the unit list means no character repeats within one list.
        EXPECT_EQ(units.size(), std::set<std::string>(units.begin(), units.end()).size());
        for (const std::string& ch : units) {
            const unsigned char lead = ch[0], trail = ch[1];
            // Every lead and trail byte must fall in the GB2312 character range. Each character
            // must also have an element, a Kangxi stroke count and a reading.
            EXPECT_TRUE(lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1) << ch;  // GB2312 characters
            EXPECT_FALSE(GetCharElement(ch).empty()) << ch;
            EXPECT_GT(GetKangxiStrokeCount(ch), 0) << ch;
            EXPECT_FALSE(GetNamePinyin(ch, 0).empty()) << ch;
        }
    }
    const std::vector<std::string> all = Units(NicknameChars);
    // There are 778 distinct characters out of 971 units, so 193 characters appear in both lists.
    EXPECT_EQ(778u, std::set<std::string>(all.begin(), all.end()).size());
}

// Each line: the English name, its Chinese form, its origin and its meaning, a tab between each two.
TEST(NameLists, EnglishListsAreAlphabeticalLinesOfNameAndThreeChineseFields)
{
    struct Case {
        const char* text;
        size_t lines;
        bool endsInLineBreak;
    } cases[] = {{BoyEnglishNames, 499, true}, {GirlEnglishNames, 390, false}};
    for (const Case& c : cases) {
        const std::string text = c.text;
        // Only the boy list ends with a line break. The line counts below are what TextSplit
        // returns for each list as shipped.
        EXPECT_EQ(c.endsInLineBreak, TextRight(text, 2) == "\r\n");
        const std::vector<std::string> lines = TextSplit(text, "\r\n");
        ASSERT_EQ(c.lines, lines.size());
        std::string previous;
        for (const std::string& line : lines) {
            const std::vector<std::string> fields = TextSplit(line, "\t");
            ASSERT_EQ(4u, fields.size()) << line;
            const std::string& name = fields[0];
            // An English name has at least two letters, starts with a capital and contains only
            // ASCII letters.
            ASSERT_GT(name.size(), 1u) << line;
            EXPECT_TRUE(isupper(static_cast<unsigned char>(name[0]))) << line;
            for (char letter : name)
                EXPECT_TRUE(isalpha(static_cast<unsigned char>(letter))) << line;
            for (size_t f = 1; f < fields.size(); ++f) {
                ASSERT_GE(fields[f].size(), 2u) << line;
                // Each Chinese field is walked in two-byte steps, and every step must start a
                // two-byte character, so a stray ASCII byte fails.
                for (size_t at = 0; at < fields[f].size(); at += 2)
                    EXPECT_EQ(2, GbkCharLengthAt(fields[f], at)) << line << ": Chinese text only";
            }
            // Strict byte order starting from the empty text keeps the names sorted and rules out
            // duplicates.
            EXPECT_LT(previous, name);
            previous = name;
        }
    }
    // TextFind gives 0 when there is no match, so a sum of zero means neither 亚伦 for Aaron nor an
    // empty line occurs.
    EXPECT_EQ(0, TextFind(BoyEnglishNames, "Aaron\t亚伦") + TextFind(BoyEnglishNames, "\r\n\r\n"));
    // A match at position 1 makes Aaron with 艾伦 the first line.
    EXPECT_EQ(1, TextFind(BoyEnglishNames, "Aaron\t艾伦\t希伯来\t"));
}

}  // namespace
