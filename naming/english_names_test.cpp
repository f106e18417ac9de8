// English names by the initial of the surname's reading.
#include "naming/english_names.h"

#include <gtest/gtest.h>

#include "naming/name_lists.h"
#include "runtime/text.h"

namespace {

// Builds the expected lines from the raw first byte alone, without EnglishNameInitial, so an equal
// result proves both which lines were chosen and their order.
std::vector<std::string> LinesStartingWith(const std::string& list, char initial)
{
    std::vector<std::string> lines;
    for (const std::string& line : TextSplit(list, "\r\n"))
        if (line[0] == initial)
            lines.push_back(line);
    return lines;
}

TEST(EnglishNames, SurnameInitialPicksTheLinesInOrder)
{
    const std::vector<std::string> z = MatchEnglishNames(BoyEnglishNames, "张");
    // The boy list has four lines for Z; TextFind returns 1 for a match at the very start, so
    // Zachary opens the run and Zeke closes it.
    ASSERT_EQ(4u, z.size());
    EXPECT_EQ(LinesStartingWith(BoyEnglishNames, 'Z'), z);
    EXPECT_EQ(1, TextFind(z[0], "Zachary"));
    EXPECT_EQ(1, TextFind(z[3], "Zeke"));
    EXPECT_EQ(LinesStartingWith(GirlEnglishNames, 'W'), MatchEnglishNames(GirlEnglishNames, "王"));
    // Without this check, two empty vectors would pass the equality above.
    EXPECT_FALSE(MatchEnglishNames(GirlEnglishNames, "王").empty());
}

TEST(EnglishNames, TwoCharacterSurnamesMatchByTheFirstCharacter)
{
    EXPECT_EQ("S", EnglishNameInitial("司马"));
    // Only the first character's reading gives the initial, so 司 and 司马 pick the same lines.
    EXPECT_EQ(MatchEnglishNames(BoyEnglishNames, "司"), MatchEnglishNames(BoyEnglishNames, "司马"));
    EXPECT_FALSE(MatchEnglishNames(BoyEnglishNames, "司马").empty());
}

// A reading that starts with a vowel matches by the vowel's letter, its tone mark left out.
TEST(EnglishNames, ToneMarkedInitialsMatchTheirPlainLetter)
{
    const struct {
        const char* surname;
        const char* initial;
    } cases[] = {{"安", "A"}, {"艾", "A"}, {"敖", "A"}, {"欧阳", "O"}, {"鄂", "E"}, {"张", "Z"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.initial, EnglishNameInitial(c.surname)) << c.surname;
        for (const char* list : {BoyEnglishNames, GirlEnglishNames}) {
            const std::vector<std::string> names = MatchEnglishNames(list, c.surname);
            EXPECT_EQ(LinesStartingWith(list, c.initial[0]), names) << c.surname;
            // Checked for every case so that an initial with no lines in a list cannot pass as a
            // match.
            EXPECT_FALSE(names.empty()) << c.surname;
        }
    }
    // The first O line of the girl list has "O" at its start.
    EXPECT_EQ(1, TextFind(MatchEnglishNames(GirlEnglishNames, "欧阳")[0], "O"));
}

TEST(EnglishNames, NoReadingListsNothing)
{
    EXPECT_EQ("", EnglishNameInitial(""));
    EXPECT_EQ("", EnglishNameInitial("Ａ"));  // a full-width letter has no reading
    // An empty initial returns before the list is split, so there are no matches at all.
    EXPECT_TRUE(MatchEnglishNames(BoyEnglishNames, "").empty());
}

TEST(EnglishNames, ALineGivesItsFourCells)
{
    EXPECT_EQ((std::vector<std::string>{"Aaron", "艾伦", "希伯来", "巍然的高山；受神启示的"}),
              EnglishNameCells("Aaron\t艾伦\t希伯来\t巍然的高山；受神启示的"));
    // A line with two fields is resized to four, and the missing cells are empty.
    EXPECT_EQ((std::vector<std::string>{"Zoe", "佐伊", "", ""}), EnglishNameCells("Zoe\t佐伊"));
}

}  // namespace
