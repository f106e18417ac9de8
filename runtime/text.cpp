/*
 * Byte-string routines for text that mixes ASCII with double-byte GBK characters. Searching,
 * replacing, splitting, trimming and case mapping step from character to character with
 * GbkCharLengthAt, so a match or a change begins only where a character begins. Positions given
 * and returned are 1-based, with 0 meaning not found. The number routines share ScanDecimal, which
 * reads one plain decimal number at the start of the text.
 */
#include "text.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The two-byte blank that TextToFullWidth writes for a space; trimming and blank removal treat it
// like a space.
const char kFullWidthBlank[] = "\xA1\xA1";

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool MatchesAt(const std::string& text, size_t at, const std::string& sought, bool ignoreAsciiCase)
{
    // A match that would run past the end fails here, before the byte loop below could index
    // beyond the text.
    if (at + sought.size() > text.size())
        return false;
    if (!ignoreAsciiCase)
        return text.compare(at, sought.size(), sought) == 0;
    // Only ASCII letters fold; every other byte must match exactly.
    for (size_t k = 0; k < sought.size(); ++k)
        if (AsciiLower(text[at + k]) != AsciiLower(sought[k]))
            return false;
    return true;
}

// 0-based index of the match at or after byte index start, or npos.
size_t FindFrom(const std::string& text, const std::string& sought, size_t start, bool ignoreAsciiCase)
{
    // Empty text finds nothing, not even an empty sought, which otherwise matches at start itself.
    if (text.empty() || start >= text.size())
        return std::string::npos;
    if (sought.empty())
        return start;
    for (size_t i = start; i < text.size(); i += GbkCharLengthAt(text, i))
        if (MatchesAt(text, i, sought, ignoreAsciiCase))
            return i;
    return std::string::npos;
}

int FindImpl(const std::string& text, const std::string& sought, int startPos, bool ignoreAsciiCase)
{
    // A startPos below 1 searches from the beginning. TextFind("abcabc", "c", 4) starts at index
    // 3, finds index 5 and returns 6.
    size_t start = startPos < 1 ? 0 : static_cast<size_t>(startPos - 1);
    size_t at = FindFrom(text, sought, start, ignoreAsciiCase);
    return at == std::string::npos ? 0 : static_cast<int>(at + 1);
}

bool IsBlankAt(const std::string& text, size_t i, size_t& length)
{
    // Sets length in every case, so callers step past non-blanks with it too.
    if (text[i] == ' ') {
        length = 1;
        return true;
    }
    length = GbkCharLengthAt(text, i);
    return length == 2 && text.compare(i, 2, kFullWidthBlank) == 0;
}

}  // namespace

int TextFind(const std::string& text, const std::string& sought, int startPos)
{
    return FindImpl(text, sought, startPos, false);
}

int TextFindNoCase(const std::string& text, const std::string& sought, int startPos)
{
    return FindImpl(text, sought, startPos, true);
}

std::string TextLeft(const std::string& text, int count)
{
    return count <= 0 ? std::string() : text.substr(0, static_cast<size_t>(count));
}

std::string TextRight(const std::string& text, int count)
{
    if (count <= 0)
        return std::string();
    size_t n = static_cast<size_t>(count);
    return n >= text.size() ? text : text.substr(text.size() - n);
}

std::string TextMid(const std::string& text, int startPos, int count)
{
    if (startPos < 1)
        startPos = 1;
    // A start past the last byte gives empty text; substr shortens a count running past the end:
    // TextMid("hello", 2, 9) gives "ello".
    if (count <= 0 || static_cast<size_t>(startPos) > text.size())
        return std::string();
    return text.substr(static_cast<size_t>(startPos - 1), static_cast<size_t>(count));
}

std::string TextReplaceAll(const std::string& text, const std::string& sought, const std::string& replacement,
                           bool ignoreAsciiCase)
{
    // An empty sought would match everywhere without advancing, so the text comes back unchanged.
    if (sought.empty())
        return text;
    std::string out;
    size_t copied = 0;
    for (size_t i = 0; i < text.size();) {
        // Left to right without overlap: replacing "aa" in "aaa" with "b" gives "ba". Unmatched
        // spans are copied in one go from copied.
        if (MatchesAt(text, i, sought, ignoreAsciiCase)) {
            out.append(text, copied, i - copied);
            out += replacement;
            i += sought.size();
            copied = i;
        } else {
            i += GbkCharLengthAt(text, i);
        }
    }
    out.append(text, copied, std::string::npos);
    return out;
}

std::string ReplaceSubstrings(std::string text, const std::vector<std::pair<std::string, std::string>>& pairs)
{
    // Each pair works on the result of those before it, ignoring ASCII case, so a later pair can
    // match what an earlier one put in.
    for (const auto& pair : pairs)
        text = TextReplaceAll(text, pair.first, pair.second, true);
    return text;
}

std::vector<std::string> TextSplit(const std::string& text, const std::string& delimiter)
{
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    if (delimiter.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t pieceStart = 0;
    for (size_t i = 0; i < text.size();) {
        if (MatchesAt(text, i, delimiter, false)) {
            pieces.push_back(text.substr(pieceStart, i - pieceStart));
            i += delimiter.size();
            pieceStart = i;
        } else {
            i += GbkCharLengthAt(text, i);
        }
    }
    // Adjacent delimiters give empty pieces and a leading one an empty first piece, but a trailing
    // one adds no empty last piece: "a,,b," splits into "a", "", "b".
    if (pieceStart < text.size())
        pieces.push_back(text.substr(pieceStart));
    return pieces;
}

std::string TextJoin(const std::vector<std::string>& pieces, const std::string& separator)
{
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            out += separator;
        out += pieces[i];
    }
    return out;
}

namespace {

std::string RemoveBlanksOnce(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        size_t length;
        if (!IsBlankAt(text, i, length))
            out.append(text, i, length);
        i += length;
    }
    return out;
}

}  // namespace

std::string TextRemoveBlanks(const std::string& text)
{
    // A lone lead byte before a removed blank pairs with the byte after it, which can move the
    // character boundaries onto a full-width blank: remove again until nothing changes. Every pass
    // that changes the text shortens it, so the loop ends.
    std::string out = RemoveBlanksOnce(text);
    // Removal only shortens, so an unchanged size means the pass removed nothing.
    for (std::string again = RemoveBlanksOnce(out); again.size() != out.size(); again = RemoveBlanksOnce(out))
        out = std::move(again);
    return out;
}

std::string TextTrimLeft(const std::string& text)
{
    size_t i = 0, length = 0;
    // Leading spaces and full-width blanks are skipped; tabs stay.
    while (i < text.size() && IsBlankAt(text, i, length))
        i += length;
    return text.substr(i);
}

std::string TextTrimRight(const std::string& text)
{
    // Walk forward so a trail byte is never mistaken for a blank; remember where the last non-blank ends.
    size_t end = 0;
    for (size_t i = 0; i < text.size();) {
        size_t length;
        bool blank = IsBlankAt(text, i, length);
        i += length;
        if (!blank)
            end = i;
    }
    return text.substr(0, end);
}

std::string TextTrim(const std::string& text) { return TextTrimRight(TextTrimLeft(text)); }

namespace {
template <typename Map>
std::string MapAsciiBytes(const std::string& text, Map map)
{
    std::string out = text;
    // Only bytes below 0x80 that begin a character change; a trail byte in that range is stepped
    // over with its lead, so double-byte characters stay as they are.
    for (size_t i = 0; i < out.size(); i += GbkCharLengthAt(out, i))
        if (static_cast<unsigned char>(out[i]) < 0x80)
            out[i] = map(out[i]);
    return out;
}
}  // namespace

std::string TextToUpper(const std::string& text)
{
    return MapAsciiBytes(text, [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
}

std::string TextToLower(const std::string& text)
{
    return MapAsciiBytes(text, [](char c) { return AsciiLower(c); });
}

std::string TextToFullWidth(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // A lead byte keeps the byte after it even when that is no trail byte: widening such a byte
        // would join the two into another character, and TextToHalfWidth could not undo it.
        size_t length = IsGbkLeadByte(c) && i + 1 < text.size() ? 2 : 1;
        if (length == 1 && c == ' ') {
            out += kFullWidthBlank;
        } else if (length == 1 && c >= 0x21 && c <= 0x7E) {
            // Printable ASCII 0x21 to 0x7E maps to lead 0xA3 and trail 0xA1 to 0xFE: 'A' (0x41)
            // becomes A3 C1.
            out += '\xA3';
            out += static_cast<char>(c - 0x21 + 0xA1);
        } else {
            out.append(text, i, length);
        }
        i += length;
    }
    return out;
}

std::string TextToHalfWidth(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        int length = GbkCharLengthAt(text, i);
        unsigned char lead = static_cast<unsigned char>(text[i]);
        unsigned char trail = length == 2 ? static_cast<unsigned char>(text[i + 1]) : 0;
        // The reverse of TextToFullWidth: A1 A1 gives a space, and A3 C1 gives 'A' since 0xC1 -
        // 0xA1 + 0x21 = 0x41.
        if (length == 2 && lead == 0xA1 && trail == 0xA1)
            out += ' ';
        else if (length == 2 && lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE)
            out += static_cast<char>(trail - 0xA1 + 0x21);
        else
            out.append(text, i, length);
        i += length;
    }
    return out;
}

std::string TextRepeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

std::string IntToText(long long value) { return std::to_string(value); }

std::string NumberToText(double value)
{
    // Whole values under 9.2e18 in magnitude fit a long long and print without a point: 3.0 gives
    // "3", -0.0 gives "0". Others take 15 significant digits, 2.5 giving "2.5" and 1e20 "1e+20".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.2e18)
        return IntToText(static_cast<long long>(value));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

namespace {

// A plain decimal number at the start of a text: [blanks] [sign] digits [. digits] [e [sign] digits],
// where the digits before or after the point may be missing but not both.
struct DecimalScan {
    size_t start = 0, end = 0;  // the number's bytes, blanks before it excluded
    bool negative = false;
    std::string digits;         // integer and fraction digits together
    size_t pointAt = 0;         // how many of them stand before the point
    long long exponent = 0;     // clamped far beyond any long long or double
};

bool ScanDecimal(const std::string& text, DecimalScan& scan)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    scan.start = i;
    auto digitsFrom = [&](size_t& k) {
        size_t first = k;
        while (k < text.size() && text[k] >= '0' && text[k] <= '9')
            ++k;
        return k - first;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        scan.negative = text[i++] == '-';
    size_t integerStart = i;
    size_t mantissa = digitsFrom(i);
    scan.digits = text.substr(integerStart, mantissa);
    scan.pointAt = mantissa;
    // The point is consumed only with a digit on one side: "5." and ".5" scan, "." alone does not.
    if (i < text.size() && text[i] == '.') {
        size_t k = i + 1;
        size_t fraction = digitsFrom(k);
        if (mantissa + fraction > 0) {
            scan.digits += text.substr(i + 1, fraction);
            i = k, mantissa += fraction;
        }
    }
    if (mantissa == 0)
        return false;
    // An exponent counts only when a digit follows: "1e" and "1e+" end before the e.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t k = i + 1;
        bool negativeExponent = false;
        if (k < text.size() && (text[k] == '+' || text[k] == '-'))
            negativeExponent = text[k++] == '-';
        size_t exponentStart = k;
        if (digitsFrom(k) > 0) {
            long long e = 0;
            // Once e passes 1,000,000 further digits leave it as it is, so a long exponent cannot
            // overflow.
            for (size_t d = exponentStart; d < k; ++d)
                e = e > 1000000 ? e : e * 10 + (text[d] - '0');
            scan.exponent = negativeExponent ? -e : e;
            i = k;
        }
    }
    scan.end = i;
    return true;
}

}  // namespace

double TextToNumber(const std::string& text)
{
    DecimalScan scan;
    if (!ScanDecimal(text, scan))
        return 0;
    // strtod gets only the scanned bytes, so forms the scan rejects never reach it: "0x10" reads
    // as 0, and trailing text is ignored.
    double value = std::strtod(text.substr(scan.start, scan.end - scan.start).c_str(), nullptr);
    // An overflowing number such as 1e400 comes back from strtod infinite and is returned as 0.
    return std::isfinite(value) ? value : 0;
}

bool TextToWholeNumber(const std::string& text, int& value)
{
    value = 0;
    if (text.empty())
        return false;
    long long whole = 0;
    for (char c : text) {
        // Digits only, no sign, blank or point; "2147483648" fails on passing INT_MAX, leaving
        // value at 0.
        if (c < '0' || c > '9')
            return false;
        whole = whole * 10 + (c - '0');
        if (whole > INT_MAX)
            return false;
    }
    value = static_cast<int>(whole);
    return true;
}

long long TextToInt(const std::string& text)
{
    // Integer arithmetic on the digits before the (shifted) point, so every long long reads back
    // exactly; beyond the range the result stays at the nearest end.
    DecimalScan scan;
    if (!ScanDecimal(text, scan))
        return 0;
    // A negative result may reach 2^63, which only LLONG_MIN can hold.
    const unsigned long long limit = scan.negative ? static_cast<unsigned long long>(LLONG_MAX) + 1 : LLONG_MAX;
    // Digits before the point once the exponent has moved it; the rest are dropped, truncating
    // toward zero. "12.7e1" gives digits "127" and 3 whole digits, so 127; "-1.9" gives -1; "1e-5"
    // has none and gives 0; "5e3" pads three zeros to 5000.
    long long wholeDigits = static_cast<long long>(scan.pointAt) + scan.exponent;
    unsigned long long magnitude = 0;
    for (long long d = 0; d < wholeDigits && magnitude < limit; ++d) {
        if (d >= static_cast<long long>(scan.digits.size()) && magnitude == 0)
            break;  // zeros shifted further stay zero
        unsigned digit = d < static_cast<long long>(scan.digits.size()) ? static_cast<unsigned>(scan.digits[d] - '0') : 0;
        // magnitude * 10 + digit would pass limit exactly when magnitude exceeds (limit - digit) /
        // 10; it then sticks at limit and the loop ends, so "99999999999999999999" gives
        // LLONG_MAX.
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    if (!scan.negative)
        return static_cast<long long>(magnitude);
    // Negated only below 2^63, where the negation fits.
    return magnitude == limit ? LLONG_MIN : -static_cast<long long>(magnitude);
}
