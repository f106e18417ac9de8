/*
 * Builds and filters random names for the generator. The given-name builders draw two-byte
 * characters either from the boy or girl list or from element pools chosen through
 * GetCheckedElementChars. ReadFixedChar and ApplyFixedChar place a user's character, and the
 * minimum-score helpers filter by score. RunNameTick chains these steps (draw, fix, score, filter,
 * de-duplicate), while the caller keeps previousPool and seen from one tick to the next.
 * ToggleOfState maps the 生成 button's state to the timer's next interval and caption.
 */
#include "random_names.h"

#include "char_draw.h"
#include "name_chars.h"
#include "name_lists.h"
#include "name_score.h"
#include "surname_text.h"
#include "runtime/text.h"
#include "runtime/textset.h"

std::string GenerateGivenName(const std::string& chars, const GivenNameLimits& limits, const ElementPools& pools,
                              std::string& previous)
{
    // Both lookups run on every call, the second-character group first. Each may update previous,
    // so a third group with nothing checked falls back to what the first lookup left there.
    const std::string pool1 = GetCheckedElementChars(limits.secondElements, pools, previous);
    const std::string pool2 = GetCheckedElementChars(limits.thirdElements, pools, previous);
    // When the second limit is off, the third flag is ignored and the check box's current state
    // decides.
    const bool thirdLimited = limits.second ? limits.third : limits.thirdCheckNow;
    const std::string& first = limits.second ? pool1 : chars;
    const std::string& second = thirdLimited ? pool2 : chars;
    // size / 2 is the number of two-byte characters; the drawn position is in bytes. An empty pool
    // adds nothing, as the tests' empty pools show.
    const int firstAt = DrawBytePosition(static_cast<int>(first.size() / 2));
    const int secondAt = DrawBytePosition(static_cast<int>(second.size() / 2));
    return TwoBytesAt(first, firstAt) + TwoBytesAt(second, secondAt);
}

namespace {

const std::string& BoyChars()
{
    // Copied once, at first use; later calls share the copy.
    static const std::string chars = BoyNameChars;
    return chars;
}

const std::string& GirlChars()
{
    static const std::string chars = GirlNameChars;
    return chars;
}

}  // namespace

std::string GenerateBoyGivenName(const GivenNameLimits& limits, const ElementPools& pools, std::string& previous)
{
    return GenerateGivenName(BoyChars(), limits, pools, previous);
}

std::string GenerateGirlGivenName(const GivenNameLimits& limits, const ElementPools& pools, std::string& previous)
{
    return GenerateGivenName(GirlChars(), limits, pools, previous);
}

std::string GenerateOneCharGivenName(const std::string& chars, const GivenNameLimits& limits,
                                     const ElementPools& pools, std::string& previous)
{
    // Without the limit the list is used and neither element group is looked up; thirdElements
    // never matters for one character.
    if (!limits.second)
        return DrawCharFromText(chars);
    return DrawCharFromText(GetCheckedElementChars(limits.secondElements, pools, previous));
}

std::string ApplyFixedChar(const std::string& fullName, const std::string& fixedChar, const std::string& positionText,
                           size_t surnameBytes)
{
    // 张子轩 with a 2-byte surname: position "2" gives byte 2 (张明轩), any other text byte 4 (张子明).
    const size_t at = surnameBytes + (positionText == "2" ? 0 : 2);
    // The name is too short to reach the position, e.g. "张" with at 4, so the character goes at
    // the end.
    if (at >= fullName.size())
        return fullName + fixedChar;
    std::string name = fullName;
    // std::string::replace stops at the end, so in "张子a" only the lone byte 'a' is replaced.
    name.replace(at, 2, fixedChar);  // at most the two bytes that exist
    return name;
}

FixedCharReading ReadFixedChar(const std::string& text)
{
    FixedCharReading reading;
    const std::string trimmed = TextTrim(text);
    // An empty or blank box is accepted as no fixed character rather than refused.
    if (trimmed.empty() || IsGbkHanzi(trimmed))
        reading.fixedChar = trimmed;
    else
        reading.refusal = "限定名字中的字要填一个汉字（如“明”），“" + trimmed + "”用不了。";
    return reading;
}

double MinimumScoreValue(const std::string& minimum)
{
    return TextToNumber(TextToHalfWidth(minimum));
}

bool PassesMinimumScore(const std::string& score, bool minimumOn, const std::string& minimum)
{
    // Strictly above: a score of 80 fails a minimum of 80. A minimum that is no number reads as 0.
    return !minimumOn || TextToNumber(score) > MinimumScoreValue(minimum);
}

const char kMinimumNoNamePassesWord[] =
    "满分是100分，只列出评分高过所填分数的名字：\n请填一个小于100的分数。";

bool SomeNameCanPassMinimum(const std::string& minimum)
{
    // 99.5 still allows a score of 100; "100", "１００" and "1e3" allow none.
    return MinimumScoreValue(minimum) < kTopScore;
}

bool ChooseNameTimer(bool boyChecked, bool girlChecked, const std::string& lengthText, NameTimer& timer)
{
    const bool two = lengthText == "二字";
    // Any other length text returns false and leaves timer as it was.
    if (!two && lengthText != "三字")
        return false;
    // Boy wins when both sexes are checked.
    if (boyChecked)
        timer = two ? NameTimer::Boy2 : NameTimer::Boy3;
    else if (girlChecked)
        timer = two ? NameTimer::Girl2 : NameTimer::Girl3;
    else
        return false;
    return true;
}

NameTickResult RunNameTick(NameTimer timer, const NameTickInputs& inputs, std::string& previousPool,
                           ThreeTalentsTable& talents, TextSet& seen)
{
    const bool threeChars = timer == NameTimer::Boy3 || timer == NameTimer::Girl3;
    std::string given;
    switch (timer) {
    case NameTimer::Boy2: given = GenerateOneCharGivenName(BoyChars(), inputs.limits, inputs.pools, previousPool); break;
    case NameTimer::Girl2: given = GenerateOneCharGivenName(GirlChars(), inputs.limits, inputs.pools, previousPool); break;
    case NameTimer::Boy3: given = GenerateBoyGivenName(inputs.limits, inputs.pools, previousPool); break;
    case NameTimer::Girl3: given = GenerateGirlGivenName(inputs.limits, inputs.pools, previousPool); break;
    }
    NameTickResult result;
    result.fullName = inputs.surname + given;
    const size_t surnameBytes = SurnameBytesOfName(result.fullName, inputs.surname);
    // A ticked box that holds no character fixes none (the name keeps the character it was given).
    const std::string fixedChar = ReadFixedChar(inputs.fixedChar).fixedChar;
    // A two-character name accepts only position "2"; otherwise the drawn name stays and
    // fixedApplied stays false.
    if (inputs.fixedOn && !fixedChar.empty() && (threeChars || inputs.fixedPosition == "2")) {
        result.fullName = ApplyFixedChar(result.fullName, fixedChar, inputs.fixedPosition, surnameBytes);
        result.fixedApplied = true;
    }
    // Computed after fixing, because the fixed text can lengthen or shorten the name.
    result.surnameChars = SurnameCharsOfName(result.fullName, inputs.surname);
    result.score = ScoreName(talents, result.fullName, result.surnameChars);
    result.tag = ScoreTag(result.score);
    // The minimum is checked before seen.Add, so a dropped name is not remembered and may be
    // listed later. A dropped result still carries its name and score.
    if (!PassesMinimumScore(result.score, inputs.minimumOn, inputs.minimum))
        return result;
    // Only three-character names are de-duplicated; two-character names are listed each time and
    // never added to seen.
    if (threeChars && !seen.Add(result.fullName))
        return result;
    result.listed = true;
    return result;
}

GenerationToggle ToggleOfState(RandomRunState state)
{
    switch (state) {
    case RandomRunState::Idle:
        // Only a fresh start clears the list. Pausing sets interval 0, which stops the timer, and
        // resuming restarts it without clearing.
        return {true, kGenerationInterval, RandomRunState::Listing, "暂停"};
    case RandomRunState::Listing:
        return {false, 0, RandomRunState::Paused, "继续"};
    case RandomRunState::Paused:
        return {false, kGenerationInterval, RandomRunState::Listing, "暂停"};
    }
    // Reached only for a value outside the enum: Idle, interval 0, empty caption.
    return {};
}
