/*
 * Builds the bodies of service requests and reads fields from replies. Each scrambled field turns
 * every character, one GBK byte or a two-byte pair, into the decimal of its code XOR one number of
 * the current key, followed by "A"; the key's numbers are used in turn and then start over. Bodies
 * pair a scrambled action code with the scrambled, clock-prefixed SQL, and replies are split on a
 * separator.
 */
#include "app/remote/remote_request_text.h"

#include "runtime/datetime.h"
#include "runtime/text.h"

const char kStartupScrambleKey[] = "27,63,41,88,15,52";
const char kFallbackScrambleKey[] = "74,19,36,95,60,23";
const char kReplyFieldSeparator[] = "々☆";

std::string g_scrambleKey;

void SetScrambleKey(const std::string& keyText)
{
    g_scrambleKey = keyText;
}

std::string ScrambleRequestText(const std::string& text)
{
    return ScrambleWithKey(text, g_scrambleKey.empty() ? std::string(kFallbackScrambleKey) : g_scrambleKey);
}

std::vector<int16_t> ScrambleKeyNumbers(const std::string& keyText)
{
    std::vector<int16_t> key;
    for (const std::string& piece : TextSplit(keyText, ","))
        key.push_back(static_cast<int16_t>(TextToInt(piece)));
    return key;
}

std::string ScrambleWithKey(const std::string& text, const std::string& keyText)
{
    std::vector<int16_t> key = ScrambleKeyNumbers(keyText);
    // With no numbers the key becomes a single entry, so the modulo below never divides by zero.
    if (key.empty())
        key.push_back(0);

    std::string scrambled;
    size_t keyIndex = 0;
    for (size_t i = 0; i < text.size();) {
        const int length = GbkCharLengthAt(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        // A two-byte character's code is read as a signed 16-bit value, so a high lead byte makes
        // it negative; e.g. key "5,7" on "ab" gives 97^5 and 98^7, written "100A101A".
        const int code = length == 2 ? static_cast<int16_t>(lead << 8 | static_cast<unsigned char>(text[i + 1])) : lead;
        scrambled += IntToText(static_cast<int16_t>(code ^ key[keyIndex]));
        scrambled += 'A';
        keyIndex = (keyIndex + 1) % key.size();
        i += static_cast<size_t>(length);
    }
    return scrambled;
}

std::string ServerTimeRequestBody()
{
    return "AC=" + ScrambleRequestText("3");
}

std::string SqlRequestBody(const std::string& clockPrefix, const std::string& sql)
{
    return "AC=" + ScrambleRequestText("2") + "&SQL=" + ScrambleRequestText(clockPrefix + sql);
}

std::string FormatClockPrefix(double dateTime)
{
    const DateTimeParts parts = SplitDateTime(dateTime);
    return IntToText(parts.hour) + ":" + IntToText(parts.minute) + ":" + IntToText(parts.second) + "☆々☆";
}

std::string BuildSelectStatement(const std::string& table, const std::string& columns,
                                 const std::string& condition)
{
    // Empty columns select "*"; e.g. "sys", "zhuangtai" and "gongneng='gonggao3'" give "select
    // zhuangtai from sys where gongneng='gonggao3'".
    std::string sql = "select " + (columns.empty() ? std::string("*") : columns) + " from " + table;
    if (!condition.empty())
        sql += " where " + condition;
    return sql;
}

std::string SecondReplyField(const std::string& reply, const std::string& separator)
{
    const std::vector<std::string> fields =
        TextSplit(reply, separator.empty() ? std::string(kReplyFieldSeparator) : separator);
    // E.g. "a々☆1.0々☆" gives "1.0"; a reply without the separator has one field and gives "".
    return fields.size() >= 2 ? fields[1] : std::string();
}
