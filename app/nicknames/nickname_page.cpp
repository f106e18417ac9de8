// 取小名: nicknames of the chosen pattern listed by worker threads, the test of one typed
// nickname, and copying a row.
#include "app/nicknames/nickname_page.h"

#include "app/generators/generator_workers.h"
#include "app/main_window_kit/main_window_record.h"
#include "app/main_window_kit/main_window_units.h"
#include "app/nicknames/nickname_page_units.h"
#include "naming/name_chars.h"
#include "naming/nicknames.h"
#include "naming/surname_text.h"
#include "runtime/forms/clipboard_text.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/text.h"
#include "skin/forms/message_box.h"

namespace {

const struct {
    forms::UnitName radio;
    NicknamePattern pattern;
} kPatternRadios[] = {{kNicknameAARadio, NicknamePattern::AA},
                      {kNicknameXiaoARadio, NicknamePattern::XiaoA},
                      {kNicknameAErRadio, NicknamePattern::AEr}};

// The pattern whose radio is checked (the first of them); false when none is.
bool CheckedPattern(forms::Form& form, NicknamePattern& pattern)
{
    for (const auto& choice : kPatternRadios)
        if (form.Get(choice.radio).Checked()) {
            pattern = choice.pattern;
            return true;
        }
    return false;
}

// The list's tag names the pattern its rows were made in (the radio's caption), empty for a tested
// nickname or no rows.
std::string PatternCaption(forms::Form& form, NicknamePattern pattern)
{
    for (const auto& choice : kPatternRadios)
        if (choice.pattern == pattern)
            return form.Get(choice.radio).Text();
    return {};
}

// Lists the rows of one run. A pattern chosen meanwhile has emptied the list for names of its own:
// the run ends there, listing no more.
void GenerateNicknames(const forms::FormRef& window, NicknamePattern pattern, int surnameStrokes,
                       const std::atomic<bool>& stop)
{
    ProduceNicknameRows(pattern, surnameStrokes, stop, [&](std::vector<TextRow>& rows) {
        bool current = false;
        const bool called = window.Call([&](forms::Form& form) {
            NicknamePattern checked = pattern;
            current = CheckedPattern(form, checked) && checked == pattern;
            if (!current)
                return;
            forms::Unit& list = form.Get(kNicknameList);
            for (const TextRow& row : rows)
                list.AppendRow(row);
        });
        return called && current;
    });
}

// Empties the list and starts the generator of the checked pattern; with none checked, nothing.
void DispatchNicknameType(const forms::FormRef& window, int surnameStrokes, const std::atomic<bool>& stop)
{
    bool chosen = false;
    NicknamePattern pattern = NicknamePattern::AA;
    window.Call([&](forms::Form& form) {
        forms::Unit& list = form.Get(kNicknameList);
        list.DeleteAllRows();
        chosen = CheckedPattern(form, pattern);
        list.SetTag(chosen ? PatternCaption(form, pattern) : "");
    });
    if (!chosen || stop.load())
        return;
    StartFurtherListWorker(window, [window, pattern, surnameStrokes](const std::atomic<bool>& generatorStop) {
        GenerateNicknames(window, pattern, surnameStrokes, generatorStop);
    });
}

void NicknameDispatchThread(const forms::FormRef& window, int surnameStrokes, const std::atomic<bool>& stop)
{
    DispatchNicknameType(window, surnameStrokes, stop);
}

// Shows a word over the page and gives the keys back to the nickname box.
void TellAboutNicknameBox(forms::Form& form, forms::Unit& box, const std::string& word)
{
    ShowMessageBox(form.Window(), word, MB_OK);
    if (box.Window())
        SetFocus(box.Window());
}

// The typed nickname's name characters make the row. The first click shows the box to type into; a
// box holding no name character, or what is neither a name character nor a separator, is refused
// with a word; either way the list stays as it is.
void RunCustomNameTest(forms::Form& form)
{
    forms::Unit& box = form.Get(kCustomTestBox);
    const bool shown = box.Visible();
    box.SetVisible(true);
    if (box.Window())
        SetFocus(box.Window());
    const NameCharsReading typed = ReadNameChars(box.Text());
    if (!typed.refused.empty()) {
        TellAboutNicknameBox(form, box, RefusedNameCharWord(typed.refused));
        return;
    }
    if (typed.chars.empty()) {
        if (shown)
            TellAboutNicknameBox(form, box, kMissingNicknameWord);
        return;
    }
    forms::Unit& list = form.Get(kNicknameList);
    list.DeleteAllRows();
    list.SetTag("");
    const std::string surname = CleanSurname(form.Get(kSurnameBox).Text());
    if (MainWindowRecord* record = MainWindowRecordOf(form))
        record->generatorSurname = surname;
    list.AppendRow(NicknameRowCells(CustomTestRow(typed.chars, SurnameStrokes(surname))));
}

}  // namespace

void StartNicknameGeneration(forms::Form& form)
{
    // The surname as a generator of the window last took it, counted here on the user-interface thread.
    const MainWindowRecord* record = MainWindowRecordOf(form);
    const int surnameStrokes = SurnameStrokes(record ? record->generatorSurname : std::string());
    const forms::FormRef window(form);
    StartListWorker(form, [window, surnameStrokes](const std::atomic<bool>& stop) {
        NicknameDispatchThread(window, surnameStrokes, stop);
    });
}

void OnCustomTestClicked(forms::Event& event)
{
    RunCustomNameTest(event.form);
}

void OnNicknamePatternChosen(forms::Event& event)
{
    forms::Unit& list = event.form.Get(kNicknameList);
    NicknamePattern pattern = NicknamePattern::AA;
    if (list.Tag().empty() || (CheckedPattern(event.form, pattern) && list.Tag() == PatternCaption(event.form, pattern)))
        return;
    list.DeleteAllRows();
    list.SetTag("");
}

void OnNicknameListDoubleClick(forms::Event& event)
{
    // Two blanks part the cells, whose own texts hold single blanks (between the syllables of 读音).
    forms::Unit& list = event.form.Get(kNicknameList);
    std::string text;
    for (int cell : {1, 2, 5, 6})
        text += (text.empty() ? "" : "  ") + TextTrim(list.SelectedCell(cell));
    SetClipboardText(event.form.Window(), text);
}
