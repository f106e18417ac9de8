/*
 * Trims and shortens surnames and decides how many leading characters of a full name are its
 * surname, stepping through each text with GbkCharLengthAt.
 */
#include "naming/surname_text.h"

#include "runtime/text.h"

std::string CleanSurname(const std::string& text)
{
    const std::string trimmed = TextTrimLeft(text);
    size_t end = 0;
    // The count starts after the left trim, so leading blanks do not use up the six; the right
    // trim after the cut drops a blank that lands at the cut.
    for (int chars = 0; chars < kMaxSurnameChars && end < trimmed.size(); ++chars)
        end += static_cast<size_t>(GbkCharLengthAt(trimmed, end));
    return TextTrimRight(trimmed.substr(0, end));
}

namespace {

int CountChars(const std::string& text)
{
    int chars = 0;
    for (size_t at = 0; at < text.size(); at += static_cast<size_t>(GbkCharLengthAt(text, at)))
        ++chars;
    return chars;
}

}  // namespace

int SurnameCharsOfName(const std::string& fullName, const std::string& surname)
{
    const int nameChars = CountChars(fullName);
    const int surnameChars = CountChars(surname);
    // Example: 司马霞 with 司马 gives 2; with 王 the prefix test fails and the three-character length
    // gives 1.
    if ((surnameChars == 1 || surnameChars == 2) && fullName.compare(0, surname.size(), surname) == 0) {
        const int givenChars = CountChars(fullName.substr(surname.size()));
        if (givenChars == 1 || givenChars == 2)
            return surnameChars;
    }
    return nameChars == 4 ? 2 : 1;
}

int SurnameCharsBeforeTwoGivenChars(const std::string& fullName)
{
    // Every character is counted, so 王小明 gives 1 and 欧阳小明 gives 2.
    return CountChars(fullName) >= 4 ? 2 : 1;
}

size_t SurnameBytesOfName(const std::string& fullName, const std::string& surname)
{
    return LeadingChars(fullName, SurnameCharsOfName(fullName, surname)).size();
}

std::string LeadingChars(const std::string& fullName, int surnameChars)
{
    size_t at = 0;
    for (int chars = surnameChars; chars > 0 && at < fullName.size(); --chars)
        at += static_cast<size_t>(GbkCharLengthAt(fullName, at));
    return fullName.substr(0, at);
}
