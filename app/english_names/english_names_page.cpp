// 取英文名: the English names whose initial is the surname's.
#include "app/english_names/english_names_page.h"

#include "app/english_names/english_names_page_units.h"
#include "app/main_window_kit/main_window_units.h"
#include "naming/english_names.h"
#include "naming/name_lists.h"
#include "naming/surname_text.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/forms/platform_actions.h"

namespace {

// Each name in a row of its own cells (name, Chinese form, origin, meaning). A surname with no English
// name of its initial (a reading the list has no letter for) gets a word in the list's one row instead.
void ListEnglishNames(forms::Form& form, const char* list)
{
    forms::Unit& rows = form.Get(kEnglishNamesList);
    rows.DeleteAllRows();
    const std::vector<std::string> matches = MatchEnglishNames(list, CleanSurname(form.Get(kSurnameBox).Text()));
    for (const std::string& line : matches)
        rows.AppendRow(EnglishNameCells(line));
    if (matches.empty())
        rows.AppendRow({kNoEnglishNameFits});
}

void ListBoyEnglishNames(forms::Form& form) { ListEnglishNames(form, BoyEnglishNames); }
void ListGirlEnglishNames(forms::Form& form) { ListEnglishNames(form, GirlEnglishNames); }

}  // namespace

void ShowEnglishNames(forms::Form& form)
{
    forms::Unit& surname = form.Get(kSurnameBox);
    if (CleanSurname(surname.Text()).empty()) {
        if (surname.Window())
            SetFocus(surname.Window());
        forms::ShowPlainMessageBox(form.Window(), "请输入姓名", "提示", 0);
        return;
    }
    if (form.Get(kBoyRadio).Checked())
        ListBoyEnglishNames(form);
    else if (form.Get(kGirlRadio).Checked())
        ListGirlEnglishNames(form);
}
