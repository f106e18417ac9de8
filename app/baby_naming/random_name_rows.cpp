#include "app/baby_naming/random_name_rows.h"

#include <string>
#include <vector>

#include "app/main_window/main_window_run.h"
#include "app/main_window/main_window_units.h"
#include "app/main_window/scored_rows.h"
#include "runtime/forms/clipboard_text.h"
#include "runtime/forms/form.h"
#include "runtime/text.h"
#include "skin/forms/message_box.h"

namespace {

// The name of a row's text, before its score tag, as the report splits it.
std::string NameOfRow(const std::string& line)
{
    const std::vector<std::string> parts = TextSplit(line, "【");
    return parts.empty() ? std::string() : parts[0];
}

}  // namespace

void OpenRandomNameReport(forms::Form& window)
{
    forms::Unit& rows = window.Get(kRandomNamesList);
    const std::string line = rows.SelectedCell(0);
    OpenRowReport(window, line, line, RowSurname(window, rows, rows.SelectedRow(), NameOfRow(line)));
}

void CopyRandomName(forms::Form& window)
{
    // The name alone, as 组合模式 and 诗词模式 copy theirs.
    const std::string name = NameOfRow(window.Get(kRandomNamesList).SelectedCell(0));
    if (!name.empty() && SetClipboardText(window.Window(), name))
        ShowMessageBox(window.Window(), "复制成功", 0, "复制");
}

void CollectRandomName(forms::Form& window)
{
    // The collected names take each row once for the whole run.
    const std::string text = window.Get(kRandomNamesList).SelectedCell(0);
    if (text.empty())
        return;
    if (!g_seenTexts.Add(text)) {
        ShowMessageBox(window.Window(), "“" + NameOfRow(text) + "”这次已经加入过右边的“自选列表”框，一个名字只加一次。", 0);
        return;
    }
    // A name takes a line of its own, also after a line the parent typed and did not end: joined to it,
    // that line could pass the box's bound of a line.
    forms::Unit& box = window.Get(kCollectedNamesBox);
    const std::string held = box.Text();
    const bool lineOpen = !held.empty() && held.back() != '\n';
    box.AppendText((lineOpen ? "\r\n" : "") + text + "\r\n");
}

void OnRandomNamesDoubleClick(forms::Event& event)
{
    OpenRandomNameReport(event.form);
}
