#include "app/about/about_window.h"

#include "app/about/about_window_units.h"
#include "app/common/main_window_stand_in.h"
#include <memory>

#include "runtime/forms/form.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/forms/platform_actions.h"
#include "skin/forms/form_skinning.h"
#include "skin/forms/form_window_proc.h"

// The program has no site of its own: the addresses are placeholders of the reserved example domain.
const char kHomePageUrl[] = "http://www.example.org/babyname/";
const char kDownloadUrl[] = "http://www.example.org/babyname/download.htm";

namespace {

using forms::Define;
using forms::UnitKind;

// The window's record: the main window it stands in for.
struct AboutWindowRecord {
    std::weak_ptr<forms::Form> main;
};

forms::Form* MainOf(forms::Form& about)
{
    const AboutWindowRecord* record = about.Subject<AboutWindowRecord>();
    return record ? record->main.lock().get() : nullptr;
}

enum AboutUnit {
    kCreditsLabel = 1,
    kMessengerLabel,
    kPhoneLabel,
    kHomeLabel,
    kHomeLink,
    kDownloadLabel,
    kDownloadLink,
    kCloseButton,
};

forms::FormDef MakeAboutWindow()
{
    forms::FormDef d;
    d.id = 131;
    d.name = "AboutWindow";
    d.caption = "联系我们";
    d.rect = {50, 50, 585, 394};
    d.flags = forms::kFormFrameless;
    // The window's font, 宋体, is the labels' font.
    auto label = [](int id, const char* name, forms::RectDef rect, const char* text) {
        return Define(UnitKind::TransparentLabel, id, name, rect, text);
    };
    d.units = {
        label(kCreditsLabel, "透明标签1", {6, 40, 570, 40},
              "宝宝取名：按姓氏、性别和出生时间挑选好名字。感谢您的使用！")
            .Flags(forms::kCentred),
        label(kMessengerLabel, "透明标签2", {136, 112, 272, 40}, "客服QQ：暂无"),
        label(kPhoneLabel, "透明标签3", {128, 172, 368, 48}, "客服电话：暂无"),
        // A label draws its text at its top: 官方主页 and 下载地址 lie in the line of their links.
        label(kHomeLabel, "透明标签4", {24, 248, 128, 24}, "官方主页："),
        Define(UnitKind::HyperlinkLabel, kHomeLink, kAboutHomeLink, {152, 248, 352, 24}, kHomePageUrl)
            .Link(kHomePageUrl),
        Define(UnitKind::TransparentLabel, kDownloadLabel, kAboutDownloadLabel, {24, 296, 128, 24}, "下载地址："),
        Define(UnitKind::HyperlinkLabel, kDownloadLink, kAboutDownloadLink, {152, 296, 312, 24}, kDownloadUrl)
            .Link(kDownloadUrl),
        // The window opens with the focus on 关闭, which Enter presses.
        Define(UnitKind::Button, kCloseButton, kAboutCloseButton, {456, 334, 96, 32}, "关闭").Flags(forms::kDefaultButton),
    };
    d.bindings = {
        {0, forms::EventKind::Created, OnAboutWindowCreated},
        {0, forms::EventKind::MayClose, OnAboutWindowMayClose},
        {0, forms::EventKind::Destroying, OnAboutWindowDestroy},
        {kDownloadLabel, forms::EventKind::Click, OpenDownloadPage},
        {kCloseButton, forms::EventKind::Click, CloseAboutWindow},
    };
    return d;
}

}  // namespace

const forms::FormDef& AboutWindowDef()
{
    static const forms::FormDef def = MakeAboutWindow();
    return def;
}

bool OpenAboutWindow(forms::Form& main)
{
    // Owned by the main window, which takes the activation back when it closes.
    return forms::OpenModal(AboutWindowDef(), &main, AboutWindowRecord{main.shared_from_this()});
}

void OnMenuContactUs(forms::Event& event)
{
    OpenAboutWindow(event.form);
}

void OnAboutWindowCreated(forms::Event& event)
{
    SkinFormOptions options;
    options.captionHeight = 100;
    options.captionGradient = 1;
    options.tintColour = 0xECECEC;
    options.tintAlpha = 150;
    SkinForm(event.form.Window(), options);
    SetFormCloseEffect(event.form.Window(), 1);  // shrink and fade
    SetSkinOptions(true, 0);
    StandInForMainWindow(event.form, MainOf(event.form));
}

void OnAboutWindowMayClose(forms::Event& event)
{
    GiveWayToMainWindow(MainOf(event.form));
}

void OnAboutWindowDestroy(forms::Event& event)
{
    // Every way of closing ends here; the main window has come back before the window hid.
    GiveWayToMainWindow(MainOf(event.form));
}

void OpenDownloadPage(forms::Event& event)
{
    forms::OpenUrl(event.form.Get(kHomeLink).Text());
}

void CloseAboutWindow(forms::Event& event)
{
    GiveWayToMainWindow(MainOf(event.form));
    event.form.Destroy();
}
