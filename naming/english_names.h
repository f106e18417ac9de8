#pragma once
// The English-name lists: the lines whose English name starts with the initial of the surname's
// reading. A line holds the English name, its Chinese form, its origin and its meaning, a tab between
// each two.
#include <string>
#include <vector>

// The first letter of the reading (GetNamePinyin, join flag 1) of the surname text, upper-cased and
// without its tone mark (安 ān gives "A", 欧阳 ōu "O"); no reading gives the empty text.
std::string EnglishNameInitial(const std::string& surnameText);

// What the list shows in place of names when none matches the surname.
constexpr char kNoEnglishNameFits[] = "没有找到适合的英文名";

// The lines of a list (CR LF between lines) whose first byte is the surname's initial, in order.
std::vector<std::string> MatchEnglishNames(const std::string& list, const std::string& surnameText);

// The four cells of a line: English name, Chinese form, origin, meaning (empty cells where the line
// has fewer fields).
constexpr int kEnglishNameCells = 4;
std::vector<std::string> EnglishNameCells(const std::string& line);
