// 取小名: nicknames of the chosen pattern listed by worker threads, the test of one typed
// nickname, and copying a row.
#include "app/generators/generator_handlers.h"

#include "runtime/forms/clipboard_text.h"
#include "app/generators/generator_workers.h"
#include "app/main_window/main_window_units.h"
#include "naming/char_data.h"
#include "naming/generation_state.h"
#include "naming/nicknames.h"
#include "naming/surname_text.h"
#include "runtime/forms/form_runtime.h"

namespace {

// Lists the rows of one run.
void GenerateNicknames(const forms::FormRef& window, NicknamePattern pattern, int surnameStrokes,
                       const std::atomic<bool>& stop)
{
    // Each batch of rows goes through the FormRef, so the worker waits until the user-interface
    // thread has appended the batch to the list.
    ProduceNicknameRows(pattern, surnameStrokes, stop, [&](std::vector<TextRow>& rows) {
        return window.Call([&](forms::Form& form) {
            forms::Unit& list = form.Get(kNicknameList);
            for (const TextRow& row : rows)
                list.AppendRow(row);
        });
    });
}

// Empties the list and starts the generator of the checked pattern; with none checked, nothing.
void DispatchNicknameType(const forms::FormRef& window, int surnameStrokes, const std::atomic<bool>& stop)
{
    bool chosen = false;
    NicknamePattern pattern = NicknamePattern::AA;
    // The list is cleared and the radio buttons are read in a single call on the user-interface
    // thread, so the pattern matches what was checked at the moment the list was emptied.
    window.Call([&](forms::Form& form) {
        form.Get(kNicknameList).DeleteAllRows();
        chosen = true;
        if (form.Get(kNicknameAARadio).Checked())
            pattern = NicknamePattern::AA;
        else if (form.Get(kNicknameXiaoARadio).Checked())
            pattern = NicknamePattern::XiaoA;
        else if (form.Get(kNicknameAErRadio).Checked())
            pattern = NicknamePattern::AEr;
        else
            chosen = false;
    });
    // A run whose stop flag was set while this call waited starts no generator. With no pattern
    // checked, the list stays empty and the button is enabled again when this worker ends.
    if (!chosen || stop.load())
        return;
    // The generator is started before this worker returns, so the running count never reaches zero
    // in between and the button stays disabled. If the generator cannot start, this worker ends
    // last and enables the button itself.
    StartFurtherListWorker(window, [window, pattern, surnameStrokes](const std::atomic<bool>& generatorStop) {
        GenerateNicknames(window, pattern, surnameStrokes, generatorStop);
    });
}

void NicknameDispatchThread(const forms::FormRef& window, int surnameStrokes, const std::atomic<bool>& stop)
{
    DispatchNicknameType(window, surnameStrokes, stop);
}

void RunCustomNameTest(forms::Form& form)
{
    forms::Unit& box = form.Get(kCustomTestBox);
    box.SetVisible(true);
    if (box.Window())
        SetFocus(box.Window());
    forms::Unit& list = form.Get(kNicknameList);
    list.DeleteAllRows();
    // The cleaned surname replaces the global one, so it is also the surname whose strokes later
    // runs count.
    g_surname = CleanSurname(form.Get(kSurnameBox).Text());
    const std::string text = box.Text();
    // An empty test box leaves the list empty.
    if (text.empty())
        return;
    list.AppendRow(NicknameRowCells(CustomTestRow(text, GetKangxiStrokeCount(g_surname))));
}

}  // namespace

void StartNicknameGeneration(forms::Form& form)
{
    // The surname as a generator last set it, counted here on the user-interface thread.
    const int surnameStrokes = GetKangxiStrokeCount(g_surname);
    const forms::FormRef window(form);
    // The return value is ignored. If the worker cannot start, the button is left as it was and
    // the list is not touched.
    StartListWorker(form, [window, surnameStrokes](const std::atomic<bool>& stop) {
        NicknameDispatchThread(window, surnameStrokes, stop);
    });
}

void OnCustomTestClicked(forms::Event& event)
{
    RunCustomNameTest(event.form);
}

void OnNicknameListDoubleClick(forms::Event& event)
{
    forms::Unit& list = event.form.Get(kNicknameList);
    // Cells 1, 2, 5 and 6 of the selected row are joined with two spaces between each.
    const std::string text = list.SelectedCell(1) + "  " + list.SelectedCell(2) + "  " + list.SelectedCell(5) + "  " +
                             list.SelectedCell(6);
    SetClipboardText(event.form.Window(), text);
}
