/*
 * Shows the cut-text word in a message box owned by the event's window.
 */
#include "app/common/text_cut_word.h"

#include "skin/forms/message_box.h"

void OnBoxTextCut(forms::Event& event)
{
    ShowMessageBox(event.form.Window(), kTextCutWord, MB_OK);
}
