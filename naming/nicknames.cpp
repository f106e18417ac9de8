/*
 * Turns drawn characters into rows of the nickname list. MakeNickname shapes one character into a
 * pattern and reports the characters whose Kangxi counts are summed. MakeNicknameRow turns those
 * counts, plus the surname's count, into the element, stroke, meaning and luck cells.
 * ProduceNicknameRows repeats this for the pattern's row count and hands the cells to a
 * RowBatcher, checking stop before each row. CustomTestRow builds the same row from typed text,
 * choosing the counted pieces by byte length.
 */
#include "nicknames.h"

#include <chrono>

#include "char_data.h"
#include "char_draw.h"
#include "name_lists.h"
#include "name_score.h"
#include "runtime/random.h"
#include "runtime/text.h"

namespace {

constexpr int kNicknameDrawBound = 1307;

// A seed for every draw: the clock alone repeats within one tick of a coarse clock, which would put
// one character in every row, so a count of the calls is mixed in.
unsigned long long NextNicknameSeed()
{
    // Shared by every caller and every thread; fetch_add gives each call its own count, so two
    // calls in one clock tick still start from different sums.
    static std::atomic<unsigned long long> calls{0};
    unsigned long long z = static_cast<unsigned long long>(
                               std::chrono::high_resolution_clock::now().time_since_epoch().count()) +
                           0x9E3779B97F4A7C15ULL * (calls.fetch_add(1) + 1);
    // The shifts and multiplies spread the sum's bits, so seeds one call apart differ in many bits
    // and not only the low ones.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

const char kMissingNicknameWord[] = "请在“自定义测算”右边的框里填一个想测的小名（汉字，如豆豆），再按“自定义测算”。";

int SurnameStrokes(const std::string& surname)
{
    std::vector<std::string> chars;
    SplitTextIntoChars(surname, chars);
    int sum = 0;
    // Every character is counted, so a compound surname gives both counts (欧阳 32) and an empty
    // surname gives 0.
    for (const std::string& ch : chars)
        sum += GetKangxiStrokeCount(ch);
    return sum;
}

std::vector<std::string> NicknameRowCells(const NicknameRow& row)
{
    return {row.serial, row.nickname, row.reading, row.elements, row.strokes, row.meaning, row.luck};
}

NicknameRow MakeNicknameRow(const std::string& serial, const std::string& nickname,
                            const std::vector<std::string>& counted, int surnameStrokes)
{
    NicknameRow row;
    row.serial = serial;
    row.nickname = nickname;
    row.reading = GetNamePinyin(nickname, 1);
    // With nothing counted, only serial, nickname and reading are filled; CustomTestRow relies on
    // this for an empty or over-long text.
    if (counted.empty())
        return row;
    std::vector<std::string> elements;
    std::vector<std::string> counts;
    int sum = 0;
    for (const std::string& ch : counted) {
        const int count = GetKangxiStrokeCount(ch);
        elements.push_back(GetCharElement(ch));
        counts.push_back(IntToText(count));
        sum += count;
    }
    row.elements = TextJoin(elements, " ");
    // 成成 gives counts 7 and 7, so "7+7=14"; a single count stands alone, as "7".
    row.strokes = counted.size() == 1 ? counts[0] : TextJoin(counts, "+") + "=" + IntToText(sum);
    // The surname's count joins only here, not in the strokes cell: 14 + 张 11 = 25 picks the
    // meaning and the luck.
    const int total = sum + surnameStrokes;
    row.meaning = GetNumberMeaningText(total);
    std::string number = IntToText(total);
    row.luck = GetNumberLuck(number);
    return row;
}

std::string MakeNickname(NicknamePattern pattern, const std::string& a, std::vector<std::string>& counted)
{
    switch (pattern) {
    // counted lists each counted character, so AA counts a twice and the other patterns count 小 or
    // 儿 beside a.
    case NicknamePattern::AA: counted = {a, a}; return a + a;
    case NicknamePattern::XiaoA: counted = {"小", a}; return "小" + a;
    case NicknamePattern::AEr: counted = {a, "儿"}; return a + "儿";
    }
    // Reached only for a value outside the enum: an empty nickname, with counted left as it was.
    return std::string();
}

int NicknameRowCount(NicknamePattern pattern)
{
    return pattern == NicknamePattern::AA ? 360 : 300;
}

std::string PickRandomNicknameChar()
{
    static const std::string chars = NicknameChars;
    // Reseeding before each draw uses a fresh seed every time, so back-to-back draws do not repeat
    // one another.
    SeedRandom(NextNicknameSeed());
    return TwoBytesAt(chars, DrawnBytePosition(RandomInRange(1, kNicknameDrawBound)));
}

bool ProduceNicknameRows(NicknamePattern pattern, int surnameStrokes, const std::atomic<bool>& stop,
                         const RowBatchSink& sink)
{
    RowBatcher batcher(sink);
    const int rows = NicknameRowCount(pattern);
    for (int i = 1; i <= rows; ++i) {
        // Checked before each row, so a stop set before the call returns false with no row made
        // and no Finish.
        if (stop.load())
            return false;
        std::vector<std::string> counted;
        const std::string nickname = MakeNickname(pattern, PickRandomNicknameChar(), counted);
        if (!batcher.Add(NicknameRowCells(MakeNicknameRow(IntToText(i), nickname, counted, surnameStrokes))))
            return false;
    }
    // Hands on the rows not yet sent; its result is the run's result.
    return batcher.Finish();
}

NicknameRow CustomTestRow(const std::string& text, int surnameStrokes)
{
    std::vector<std::string> counted;
    const size_t n = text.size();
    // The pieces are byte slices rather than characters: in "a成" the first two bytes form one
    // piece and 成 the other. A text longer than six bytes leaves counted empty.
    if (n == 0)
        counted = {};
    else if (n <= 2)
        counted = {text};
    else if (n <= 4)
        counted = {TextLeft(text, 2), TextRight(text, 2)};
    else if (n <= 6)
        counted = {TextLeft(text, 2), TextMid(text, 3, 2), TextRight(text, 2)};
    return MakeNicknameRow("1", text, counted, surnameStrokes);
}
