/*
 * Checks text typed for names one GBK character at a time. ReadNameChars cuts each character with
 * GbkCharLengthAt and keeps those IsGbkHanzi accepts. It passes over those IsNameSeparator accepts
 * and records the first character that is neither. RefusedNameCharWord turns that character into
 * the message a box shows.
 */
#include "naming/name_chars.h"

#include "runtime/text.h"

bool IsGbkHanzi(const std::string& text)
{
    // Exactly two bytes are required, so a lone lead byte, a three-byte text or two joined
    // characters are each refused here.
    if (text.size() != 2)
        return false;
    const unsigned lead = static_cast<unsigned char>(text[0]);
    const unsigned trail = static_cast<unsigned char>(text[1]);
    struct Block {
        unsigned leadLow, leadHigh, trailLow, trailHigh;
    };
    static const Block kBlocks[] = {{0x81, 0xA0, 0x40, 0xFE}, {0xAA, 0xFE, 0x40, 0xA0}, {0xB0, 0xF7, 0xA1, 0xFE}};
    for (const Block& block : kBlocks)
        if (lead >= block.leadLow && lead <= block.leadHigh && trail >= block.trailLow && trail <= block.trailHigh)
            return true;
    return false;
}

bool IsNameSeparator(const std::string& character)
{
    // A single byte is a separator when it is a control, DEL, a blank or ASCII punctuation. ASCII
    // letters, digits, "?" and any byte of 0x80 or above are not.
    if (character.size() == 1) {
        const unsigned char c = static_cast<unsigned char>(character[0]);
        if (c < 0x20 || c == 0x7F || c == ' ')
            return true;
        return c < 0x80 && c != '?' && !(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z');
    }
    if (character.size() != 2)
        return false;
    const unsigned lead = static_cast<unsigned char>(character[0]);
    const unsigned trail = static_cast<unsigned char>(character[1]);
    // A trail below A1 is never a separator, so GBK's own symbols such as A1 40 are refused even
    // under lead A1.
    if (trail < 0xA1 || trail > 0xFE)
        return false;
    // Any character with lead A1 and trail A1 to FE separates.
    if (lead == 0xA1)
        return true;
    // Row 3 is ASCII in full width: its punctuation separates, its digits and letters do not.
    const bool digit = trail >= 0xB0 && trail <= 0xB9;
    const bool letter = (trail >= 0xC1 && trail <= 0xDA) || (trail >= 0xE1 && trail <= 0xFA);
    return lead == 0xA3 && !digit && !letter;
}

NameCharsReading ReadNameChars(const std::string& text)
{
    NameCharsReading reading;
    // Because substr clips at the end, a lead byte left at the end of the text is read as a
    // one-byte character; it is neither a Chinese character nor a separator, so it is refused.
    for (size_t at = 0; at < text.size();) {
        const std::string character = text.substr(at, static_cast<size_t>(GbkCharLengthAt(text, at)));
        at += character.size();
        if (IsGbkHanzi(character)) {
            reading.chars += character;
        } else if (!IsNameSeparator(character)) {
            // Only the first refused character is kept; later ones are passed over, while Chinese
            // characters after them are still collected.
            if (reading.refused.empty())
                reading.refused = character;
        }
    }
    return reading;
}

std::string RefusedNameCharWord(const std::string& refused)
{
    return "“" + refused + "”不能用在名字里：名字只用汉字，标点和空格只用来把字隔开。";
}
