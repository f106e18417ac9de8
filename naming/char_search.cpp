/*
 * Finds elements, stroke counts and readings by plain search of the table texts in a
 * CharTableTexts. Element and stroke-list searches let the last table holding the text win. The
 * stroke and pinyin tables take the comma-ended value after the first occurrence, which
 * TableValueAfter reads.
 */
#include "char_search.h"

#include "hanzi/pinyin.h"
#include "hanzi/traditional.h"
#include "runtime/text.h"

std::pair<size_t, size_t> TableValueAfter(const std::string& table, size_t matchIndex, size_t matchLength)
{
    size_t start = matchIndex + matchLength;
    // TextFind positions are 1-based: start + 1 searches from 0-based start, and comma - 1 is the
    // comma's 0-based index. For 丰4, matched at 0 with length 2: start is 2, the comma is at 3,
    // and the value is (2, 1).
    int comma = TextFind(table, ",", static_cast<int>(start) + 1);
    size_t end = comma > 0 ? static_cast<size_t>(comma - 1) : table.size();
    return {start, end > start ? end - start : 0};
}

int TableCountAfter(const std::string& table, size_t matchIndex, size_t matchLength)
{
    auto value = TableValueAfter(table, matchIndex, matchLength);
    return static_cast<int>(TextToInt(table.substr(value.first, value.second)));
}

std::string SearchCharElement(const CharTableTexts& texts, const std::string& text)
{
    std::string element;
    // A later hit overwrites an earlier one, so the last table holding the text decides.
    for (const auto& table : texts.elementTables)
        if (TextFind(table.second, text) > 0)
            element = table.first;
    if (!element.empty() || text.size() != 2)
        return element;
    for (const auto& table : texts.elementTables) {
        const std::string& chars = table.second;
        for (size_t i = 0; i < chars.size(); i += GbkCharLengthAt(chars, i)) {
            if (GbkCharLengthAt(chars, i) != 2)
                continue;
            std::string traditional = chars.substr(i, 2);
            // Later tables win here too, so 陽 takes the element of the last table holding 阳.
            if (ConvertToTraditional(traditional) == 1 && traditional == text)
                element = table.first;
        }
    }
    return element;
}

int SearchStrokeLists(const CharTableTexts& texts, const std::string& text)
{
    int count = 0;
    for (const auto& list : texts.strokeHandLists)
        if (TextFind(list.second, text) > 0)
            count = list.first;
    return count;
}

int SearchStrokeTable(const CharTableTexts& texts, const std::string& text)
{
    std::string unit = text.substr(0, 2);
    // The empty unit would match any non-empty table, so it returns 0 here instead.
    if (unit.empty() || static_cast<unsigned char>(unit[0]) < 0x7F)
        return 0;
    int at = TextFind(texts.strokeTable, unit);
    return at > 0 ? TableCountAfter(texts.strokeTable, static_cast<size_t>(at - 1), unit.size()) : 0;
}

int SearchKangxiStrokeCount(const CharTableTexts& texts, const std::string& text)
{
    // The empty text would be "found" in every list and count 33: it has no strokes.
    if (text.empty())
        return 0;
    int count = SearchStrokeLists(texts, text);
    if (count >= 1)
        return count;
    std::string traditional = text;
    // The conversion's result is ignored, so a text with no traditional form is looked up as it
    // stands (乙 reads 5).
    ConvertToTraditional(traditional);
    return SearchStrokeTable(texts, traditional);
}

std::string SearchReading(const CharTableTexts& texts, const std::string& unit)
{
    const std::string& table = texts.pinyinTable;
    if (int at = TextFind(table, unit)) {
        auto value = TableValueAfter(table, static_cast<size_t>(at - 1), unit.size());
        // The value stops at the next comma, so 张zhàng,zhāng, gives only zhàng.
        return table.substr(value.first, value.second);
    }
    return GetPinyin(unit, 1);
}
