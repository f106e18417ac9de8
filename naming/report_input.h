#pragma once
// A name typed into the scoring window, scored for its report, and what the scorer reads as names. Texts
// are GBK.
#include <string>

#include "naming/name_chars.h"
#include "naming/scored_name.h"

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

// A given name typed into the scoring window: surname + given name scored with that surname, and whether a
// report opens for it, which needs a surname and a given name the scorer can read (IsOneOrTwoHanzi each);
// else refusal says what it needs. Neither text is trimmed; the given name is read to its first
// kMostGivenNameChars characters (a lone lead byte counts as one).
struct TypedNameScore {
    ScoredName name;
    bool opensReport = false;
    std::string refusal;
};
TypedNameScore ScoreTypedName(ThreeTalentsTable& talents, const std::string& surname, const std::string& givenName);
