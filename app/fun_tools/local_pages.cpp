#include "app/fun_tools/local_pages.h"

#include <string>

#include "app/common/path_in_lines.h"
#include "app/fun_tools/fun_tools_page_units.h"
#include "codepage/codepage.h"
#include "runtime/files.h"
#include "runtime/forms/form.h"
#include "runtime/forms/form_runtime.h"
#include "skin/forms/message_box.h"

const LocalPage kLocalPages[4] = {
    {kLuckyDaysViewer, "huangdao.htm", "黄道吉日", "黄道吉日：按十二值神推算的每月黄道日"},
    {kDictionaryPinyinViewer, "pinyin.htm", "新华字典拼音", "新华字典拼音：取名用字按拼音排列"},
    {kDictionaryStrokesViewer, "bihua.htm", "新华字典笔画", "新华字典笔画：取名用字按笔画排列"},
    {kHundredSurnamesViewer, "baijiaxing.htm", "百家姓", "百家姓：全部姓氏及其读音"},
};

void OnLocalPageNotOpened(forms::Event& event)
{
    const LocalPage* page = nullptr;
    for (const LocalPage& local : kLocalPages)
        if (event.sender.Name() == local.viewer.Text())
            page = &local;
    // A viewer missing from the table gets no message at all.
    if (!page)
        return;
    const FilePath file(std::string("pages\\") + page->file);
    // The path stays in UTF-8, so folder letters that GBK lacks survive; only the GBK texts around
    // it go through GbkToUtf8.
    const std::string place = PathInLines(forms::ProgramFolderPath().Utf8() + "\\" + file.Utf8());
    const std::string opening = std::string("打不开“") + page->title + "”的网页：";
    const std::string text =
        FileExists(file)
            ? GbkToUtf8(opening + "这台电脑上没有能打开网页文件（.htm）的程序，比如浏览器。\n网页文件在：\n") + place +
                  GbkToUtf8("\n装好浏览器后，可以用它打开这个文件。")
            : GbkToUtf8(opening + "网页文件不在了，它应该在：\n") + place +
                  GbkToUtf8("\n程序文件夹里的 pages 文件夹要和 BabyName.exe 放在一起。");
    ShowMessageBoxUtf8(event.form.Window(), text, MB_OK);
}
