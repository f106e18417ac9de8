#pragma once
// The reference of the tests and the benchmark: the score worked out the straightforward way, on texts
// step by step (the name split into its surname and given name, their grids as texts from the stroke
// counts of their characters, the grids' luck searched by text, the digits read back from texts, the
// talents looked up by title), against which ScoreName's work on numbers is checked and timed.
#include <string>

class ThreeTalentsTable;

// The surname is the first surnameChars characters (one or two) when one or two given characters follow;
// otherwise, and for 0, the name's length decides as ComputeFiveGrids reads it.
std::string ScoreNameFromTexts(ThreeTalentsTable& talents, const std::string& fullName, int surnameChars = 0);
