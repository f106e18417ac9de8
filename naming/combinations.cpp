/*
 * Builds candidate names of the surname plus an ordered pair of pool characters and scores them
 * into row batches. The pool goes through CleanCombinationPool first, since the other functions
 * step through it two bytes at a time. Names either come as CR LF lines, split by
 * SplitCandidateLines and scored by ProduceCombinationRows, or are made one at a time by
 * ProducePoolCombinationRows. Both stop on the stop flag or a refused batch.
 */
#include "combinations.h"

#include "name_chars.h"
#include "name_score.h"
#include "codepage/codepage.h"
#include "hanzi/pinyin.h"
#include "runtime/text.h"

const char kPoolBoundWord[] = "备选的字超过 256 个，这次只用前 256 个。";

std::string CleanCombinationPool(const std::string& pool, bool* cut)
{
    // A character typed or pasted again adds no name: each is kept once, where it first stands.
    const std::string chars = ReadNameChars(pool).chars;
    std::string cleaned;
    bool over = false;
    for (size_t at = 0; at + 1 < chars.size(); at += 2) {
        const std::string character = chars.substr(at, 2);
        bool seen = false;
        for (size_t kept = 0; kept < cleaned.size() && !seen; kept += 2)
            seen = cleaned.compare(kept, 2, character) == 0;
        if (seen)
            continue;
        // The bound is tested only when a new different character arrives. Exactly 256 different
        // characters, repeated or not, leave cut false, and a 257th sets it.
        if (cleaned.size() == 2 * kMostCombinationPoolChars) {
            over = true;
            break;
        }
        cleaned += character;
    }
    if (cut)
        *cut = over;
    return cleaned;
}

std::string BuildCombinationLines(const std::string& surname, const std::string& cleanedPool)
{
    std::vector<std::string> units;
    for (size_t at = 0; at < cleanedPool.size(); at += 2)
        units.push_back(cleanedPool.substr(at, 2));
    std::string lines;
    // Each line holds the surname, two two-byte units and CR LF, so it takes surname size + 6
    // bytes.
    lines.reserve(units.size() * units.size() * (surname.size() + 6));
    for (const std::string& x : units)
        for (const std::string& y : units)
            lines.append(surname).append(x).append(y).append("\r\n");
    return lines;
}

std::vector<std::string> SplitCandidateLines(const std::string& lines)
{
    // Byte by byte: a line that ends in half a character (a pool with a one-byte character in it)
    // must not swallow the line break after it. CR is never part of a GBK character.
    std::vector<std::string> names;
    size_t start = 0;
    while (start < lines.size()) {
        size_t end = lines.find("\r\n", start);
        if (end == std::string::npos)
            end = lines.size();
        names.push_back(lines.substr(start, end - start));
        // Skipping both break bytes lets a trailing CR LF end the loop without making an empty
        // line.
        start = end + 2;
    }
    return names;
}

bool ProduceCombinationRows(const std::vector<std::string>& names, ThreeTalentsTable& talents,
                            const std::atomic<bool>& stop, const RowBatchSink& sink)
{
    RowBatcher batcher(sink);
    for (size_t i = 0; i < names.size(); ++i) {
        if (stop.load())
            return false;
        if (!batcher.Add(ScoredNameRowCells(MakeScoredNameRow(talents, IntToText(static_cast<long long>(i + 1)), names[i]))))
            return false;
    }
    return batcher.Finish();
}

bool ProducePoolCombinationRows(const std::string& surname, const std::string& cleanedPool, ThreeTalentsTable& talents,
                                const std::atomic<bool>& stop, const RowBatchSink& sink)
{
    RowBatcher batcher(sink);
    long long serial = 0;
    // With x outer and y inner, names follow the order of BuildCombinationLines, and serials count
    // from 1.
    for (size_t x = 0; x + 1 < cleanedPool.size(); x += 2) {
        for (size_t y = 0; y + 1 < cleanedPool.size(); y += 2) {
            if (stop.load())
                return false;
            const std::string name = surname + cleanedPool.substr(x, 2) + cleanedPool.substr(y, 2);
            if (!batcher.Add(ScoredNameRowCells(MakeScoredNameRow(talents, IntToText(++serial), name))))
                return false;
        }
    }
    return batcher.Finish();
}

void ExtractChineseChars(const std::string& text, std::string& result)
{
    // Widening makes ASCII two bytes wide, so the two-byte step stays on unit boundaries. Trimming
    // drops trailing blanks, the full-width blank included.
    const std::string wide = TextToFullWidth(text);
    const size_t end = TextTrimRight(wide).size();
    size_t at = 0;
    do {
        const std::string unit = wide.substr(at < wide.size() ? at : wide.size(), 2);
        // Only units with a reading are kept, so letters, digits and punctuation drop out (ab12张三
        // gives 张三).
        if (GetPinyinCount(unit) > 0)
            result += TextToHalfWidth(unit);
        at += 2;
    } while (at < end);
}
