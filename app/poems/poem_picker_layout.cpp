/*
 * Turns a poem's text into the lines the character picker shows, and places one check box per
 * readable character on a grid of 32-pixel columns and 16-pixel lines measured from the template
 * box. The view scrolls by whole lines: PickerLinesInView gives how many lines fit,
 * FirstLineShowing moves the first line just enough to reach a line, and PlaceInView shifts each
 * box up by the lines above the view.
 */
#include "app/poems/poem_picker_layout.h"

#include <algorithm>

#include "hanzi/pinyin.h"
#include "runtime/text.h"

namespace {

const char kLineBreak[] = "\r\n";

bool HoldsTwoByteCharacter(const std::string& line)
{
    // Steps by the length GbkCharLengthAt gives at each position, so a trail byte is never taken
    // as a character's start.
    for (size_t i = 0; i < line.size(); i += GbkCharLengthAt(line, i))
        if (GbkCharLengthAt(line, i) == 2)
            return true;
    return false;
}

}  // namespace

std::vector<std::string> SplitPoemIntoLines(const std::string& poemText)
{
    std::string text = poemText;
    for (const char* mark : {"，", ",", ".", "。", "？", "?"})
        text = TextReplaceAll(text, mark, kLineBreak);
    // One pass only, so four breaks in a row leave two and an empty line.
    text = TextReplaceAll(text, "\r\n\r\n", kLineBreak);
    text = TextReplaceAll(text, "\xAA\xBD", "");
    text = TextRemoveBlanks(text);
    std::vector<std::string> lines = TextSplit(text, kLineBreak);
    // Drops a trailing piece such as the "x" after "明月光。x".
    if (!lines.empty() && !HoldsTwoByteCharacter(lines.back()))
        lines.pop_back();
    return lines;
}

std::vector<PickerBox> LayoutPickerBoxes(const std::vector<std::string>& lines, int templateLeft, int templateTop)
{
    std::vector<PickerBox> boxes;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        int column = 0;
        for (size_t at = 0; at + 1 < line.size(); at += 2) {
            std::string character = line.substr(at, 2);
            if (GetPinyinCount(character) == 0)
                continue;
            ++column;
            PickerBox box;
            box.character = character;
            box.line = static_cast<int>(i) + 1;
            box.column = column;
            // Column 1 lands at templateLeft + 2, and each further column is 32 pixels right.
            box.left = templateLeft + 32 * column - 30;
            box.top = templateTop + 16 * box.line - 10;
            boxes.push_back(std::move(box));
        }
    }
    return boxes;
}

int PickerLinesInView(int templateTop, int boxHeight, int bottom)
{
    const int firstTop = templateTop + 16 - 10;
    // Top 30, boxes 16 high, bottom 340: first top 36, (340 - 36 - 16) / 16 + 1 = 19.
    return std::max(1, (bottom - firstTop - boxHeight) / 16 + 1);
}

int FirstLineShowing(int line, int firstLine, int linesInView)
{
    if (line < firstLine)
        return std::max(line, 1);
    if (line >= firstLine + linesInView)
        return line - linesInView + 1;
    return firstLine;
}

bool PlaceInView(const PickerBox& box, int firstLine, int linesInView, int& top)
{
    if (box.line < firstLine || box.line >= firstLine + linesInView)
        return false;
    top = box.top - 16 * (firstLine - 1);
    return true;
}
