// The rule of what names are made of: the scorer's Chinese characters, the separators, and a text read
// by them.
#include "naming/name_chars.h"

#include <gtest/gtest.h>

namespace {

TEST(NameChars, IsGbkHanziTakesTwoBytesOfTheThreeChineseBlocks)
{
    struct Case {
        const char* text;
        bool hanzi;
    } cases[] = {
        {"\xB0\xA1", true},                    // 啊, third block
        {"\x81\x40", true},  {"\xA0\xFE", true},  {"\x81\x7F", true},  // first block, 7F not excluded
        {"\xAA\x40", true},  {"\xFE\xA0", true},  // second block
        {"\xF7\xFE", true},
        {"\xA1\xA1", false},                   // the ideographic space
        {"\xFE\xA1", false}, {"\xF8\xA1", false}, {"\x81\x3F", false}, {"\xA8\xA1", false},
        {"\xB0", false},     {"", false},         {"a", false},
        {"a\xC8\xFD", false},                  // "a三": three bytes
        {"a\xC8", false},                      // its first two bytes
        {"\xB0\xA1\xB0\xA1", false},           // two characters
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsGbkHanzi(c.text), c.hanzi) << ::testing::PrintToString(std::string(c.text));
}

TEST(NameChars, BlanksAndPunctuationSeparateLettersDigitsAndOtherSymbolsDoNot)
{
    const char* const separators[] = {
        " ", "\t", "\r", "\n", "\x7F", ",", ".", ";", ":", "'", "\"", "(", ")", "-", "/", "\\", "[", "]", "<", ">", "!",
        "　", "、", "。", "·", "“", "”", "‘", "’", "《", "》", "【", "】", "…", "—", "～", "※", "★",  // row 1
        "，", "；", "：", "？", "！", "（", "）", "．", "／", "＂", "￥", "［", "］", "｛", "｝", "￣",  // row 3's punctuation
    };
    for (const char* separator : separators) {
        EXPECT_TRUE(IsNameSeparator(separator)) << separator;
        EXPECT_FALSE(IsGbkHanzi(separator)) << separator;
    }
    const char* const neither[] = {
        "a", "Z", "0", "9", "?",                            // ASCII letters and digits; "?" stands for what GBK lacks
        "０", "１", "９", "Ａ", "ｚ",                       // row 3's full-width digits and letters
        "①", "Ⅳ", "あ", "ア", "α", "Я", "ā", "ㄅ", "─",     // rows 2 and 4 to 9
        "〇", "﹐", "\x80", "\xB0", "\xA1\x40",              // GBK's own symbols, the euro byte, half a character
        "明", "",
    };
    for (const char* other : neither)
        EXPECT_FALSE(IsNameSeparator(other)) << other;
}

TEST(NameChars, ATextKeepsItsNameCharactersAndNamesTheFirstItCannotUse)
{
    const struct {
        const char* text;
        const char* chars;
        const char* refused;
    } cases[] = {
        {"明、华、伟", "明华伟", ""},              // listed as parents list characters
        {"明·华：伟（强）“刚”", "明华伟强刚", ""},
        {"浩,然 宇\r\n轩；明。", "浩然宇轩明", ""},
        {"，， 、", "", ""},
        {"", "", ""},
        {"赵１２", "赵", "１"},                     // full-width digits are no separators
        {"明a华", "明华", "a"},
        {"a明1", "明", "a"},                       // the first refused, in order
        {"霖?", "霖", "?"},
        {"\x81\x5C\\甲", "\x81\x5C" "甲", ""},     // 乗 of GBK's first block, then a backslash
        {"甲\xD2", "甲", "\xD2"},                  // a lead byte at the end
        {"甲ア乙", "甲乙", "ア"},
    };
    for (const auto& c : cases) {
        const NameCharsReading reading = ReadNameChars(c.text);
        EXPECT_EQ(c.chars, reading.chars) << c.text;
        EXPECT_EQ(c.refused, reading.refused) << c.text;
    }
    EXPECT_NE(std::string::npos, RefusedNameCharWord("１").find("“１”"));
}

}  // namespace
