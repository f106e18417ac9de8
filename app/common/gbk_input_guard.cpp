#include "app/common/gbk_input_guard.h"

#include "codepage/codepage.h"
#include "runtime/forms/edit_counting.h"
#include "runtime/forms/form.h"
#include "skin/forms/message_box.h"

const char kOutsideGbkWord[] = "程序用不了GBK以外的字（少见的生僻字、表情符号）和“?”，已从框里去掉。";

std::string WithoutUnwritableCharacters(const std::string& text)
{
    std::string kept;
    for (size_t at = 0; at < text.size();) {
        const size_t length = static_cast<size_t>(GbkCharLengthAt(text, at));
        if (length == 2 || text[at] != '?')
            kept += text.substr(at, length);
        at += length;
    }
    return kept;
}

bool RefuseCharactersOutsideGbk(forms::Form& window, forms::Unit& box)
{
    const std::string text = box.Text();
    const std::string kept = WithoutUnwritableCharacters(text);
    if (kept == text)
        return false;
    // The caret stays where it was in what is kept (a long box of names keeps its place): each '?'
    // taken out before it counts one position on either platform.
    const int caret = box.SelectionStart();
    const size_t caretByte = forms::ByteOffsetOfPosition(text, static_cast<size_t>(caret));
    const int removedBefore =
        static_cast<int>(caretByte - WithoutUnwritableCharacters(text.substr(0, caretByte)).size());
    box.SetText(kept);
    box.SetSelection(caret - removedBefore);
    ShowMessageBox(window.Window(), kOutsideGbkWord, MB_OK);
    return true;
}
