#pragma once
// The line in which every window hands a name to the name report: the full name followed directly by
// its score tag ("张三丰【 95分】"), which the report splits at "【"; and what the scorer reads as names.
// Texts are GBK.
#include <string>

#include "naming/name_chars.h"

class ThreeTalentsTable;

// True when the text is one or two characters, each IsGbkHanzi: what the scorer reads as a surname
// and as a given name.
bool IsOneOrTwoHanzi(const std::string& text);

// What the scorer needs, said to a parent whose name it cannot read.
extern const char kScorableNameWord[];
// What the generators need of the surname.
extern const char kScorableSurnameWord[];
// What the generators say when the surname box is empty.
extern const char kMissingSurnameWord[];

// The most characters of a given name the scoring window reads: a report of a longer "name" would
// take the window minutes to lay out.
inline constexpr int kMostGivenNameChars = 4;

// A given name typed into the scoring window: the report line of surname + given name and whether a report opens for it, which needs a surname and a given
// name the scorer can read (IsOneOrTwoHanzi each); else refusal says what it needs. Neither text is
// trimmed; the given name is read to its first kMostGivenNameChars characters (a lone lead byte counts
// as one).
struct TypedNameScore {
    std::string reportLine;
    std::string surname;  // the surname the report splits the name at
    bool opensReport = false;
    std::string refusal;
};
TypedNameScore ScoreTypedName(ThreeTalentsTable& talents, const std::string& surname, const std::string& givenName);
