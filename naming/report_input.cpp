/*
 * Scores a name typed into the scoring window and decides whether a report may open for it, with
 * the refusal texts shown otherwise. The typed text is cut to its leading characters, put after
 * the surname, and scored whether or not a report opens.
 */
#include "naming/report_input.h"

#include "codepage/codepage.h"
#include "naming/name_score.h"
#include "naming/surname_text.h"

const char kScorableNameWord[] = "评分要用中文名字：姓氏一到两个汉字（如王、欧阳），名字一到两个汉字。";
const char kScorableSurnameWord[] = "姓氏要用一到两个汉字（如王、欧阳），名字才能评分。";
const char kMissingSurnameWord[] = "请先填写姓氏：一到两个汉字（如王、欧阳）。";

bool IsOneOrTwoHanzi(const std::string& text)
{
    // Only 2 or 4 bytes can pass, and each two-byte unit is checked on its own.
    if (text.size() != 2 && text.size() != 4)
        return false;
    for (size_t at = 0; at < text.size(); at += 2)
        if (!IsGbkHanzi(text.substr(at, 2)))
            return false;
    return true;
}

TypedNameScore ScoreTypedName(ThreeTalentsTable& talents, const std::string& surname, const std::string& typedName)
{
    size_t end = 0;
    for (int n = 0; n < kMostGivenNameChars && end < typedName.size(); ++n)
        end += static_cast<size_t>(GbkCharLengthAt(typedName, end));
    const std::string givenName = typedName.substr(0, end);
    const std::string fullName = surname + givenName;
    TypedNameScore result;
    result.name = {fullName, surname, ScoreName(talents, fullName, SurnameCharsOfName(fullName, surname))};
    // Example: 王 with 小明明 is still scored in full, but three given characters leave opensReport
    // false and set refusal.
    result.opensReport = IsOneOrTwoHanzi(surname) && IsOneOrTwoHanzi(givenName);
    if (!result.opensReport)
        result.refusal = kScorableNameWord;
    return result;
}
