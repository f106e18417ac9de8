#pragma once
// What names are made of: the one rule of every box that takes characters for names (the 组合模式 pool,
// the fixed character, 诗词模式's picked characters, the nickname test), the scorer's own. A character of
// GBK's Chinese blocks makes names; blanks and punctuation (ASCII's, and that of GB 2312's symbol rows)
// only separate them; anything else (a Latin letter, a digit, a kana, the "?" a character outside GBK
// becomes in the program's boxes) is no part of a name, and a box that holds one is refused.
#include <string>

// True when the text is exactly two bytes forming a character of the GBK Chinese blocks, tested in
// this order: lead 81-A0 with trail 40-FE, lead AA-FE with trail 40-A0, lead B0-F7 with trail A1-FE.
bool IsGbkHanzi(const std::string& text);

// True when the character (one or two bytes) only separates name characters: a blank or another ASCII
// control, ASCII punctuation but "?", a symbol of GB 2312's first row (、。·“”《》, the ideographic
// blank, ...) and the full-width punctuation of its third row (，：；（）！？); not the third row's
// full-width letters and digits.
bool IsNameSeparator(const std::string& character);

// A text read by the rule.
struct NameCharsReading {
    std::string chars;    // its name characters in order, repeats included
    std::string refused;  // the first character that is neither a name character nor a separator, or empty
};
NameCharsReading ReadNameChars(const std::string& text);

// What a box says of a character that is no part of a name.
std::string RefusedNameCharWord(const std::string& refused);
