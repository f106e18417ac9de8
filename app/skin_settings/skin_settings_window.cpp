#include "app/skin_settings/skin_settings_window.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <vector>

#include "app/pictures/pictures.h"
#include "app/skin_settings/skin_settings_rules.h"
#include "app/skin_settings/skin_settings_window_units.h"
#include "runtime/files.h"
#include "runtime/forms/form.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/ini.h"
#include "runtime/picture_structure.h"
#include "runtime/text.h"
#include "runtime/xml.h"
#include "skin/forms/form_skinning.h"
#include "skin/forms/message_box.h"
#include "skin/forms/on_request_skinning.h"
#include "skin/forms/skin_appearance.h"
#include "skin/forms/skinned_labels.h"
#include "skin/custom/tab_strip.h"

std::string g_configPath;

namespace {

using forms::Define;
using forms::UnitKind;

enum SkinUnit {
    kTabs = 1,
    kTabStripHost,
    kThumbnailArea,
    kThumbnailTemplate,
    kNameLabelTemplate,
    kMarker,
    kNextPageLabel,
    kPrevPageLabel,
    kPageTextLabel,
    kSwatchTemplate,
    kGridCellTemplate,
    kTuningGroup,
    kRedLabel,
    kRedSlider,
    kGreenLabel,
    kGreenSlider,
    kBlueLabel,
    kBlueSlider,
    kSchemeCombo,
    kPreview,
    kApplyButton,
    kTitleColourLabel,
    kTitleColourPicker,
    kSongColourLabel,
    kSongColourPicker,
    kTimeColourLabel,
    kTimeColourPicker,
    kPartColourLabel,
    kPartColourPicker,
};

constexpr char kSoftwareSection[] = "Software";
constexpr char kConfSection[] = "CONF";
// The list of skins; 20,000 skins take under a megabyte of it.
constexpr char kSkinListFile[] = "Dskin\\Dskin.xml";
constexpr size_t kSkinListMostBytes = 4u << 20;
constexpr int kSwatchCount = 16;
constexpr int kSwatchTagBase = 1000;
// The skinned paging labels draw whole lines only: a line of 12-pixel CJK text needs more than 16
// pixels with some fonts, and a 16-pixel label would show nothing.
constexpr int kPagingLabelHeight = 20;

// The ground of the tab control's pages.
constexpr long kPageWhite = 0xFFFFFF;

// The key groups of the window (the runtime's keyGroup numbers).
enum KeyGroups { kThumbnailKeys = 1, kSwatchKeys, kGridKeys };

// The scheme swatches cloned from 标签7, in order.

forms::FormDef MakeSkinSettingsWindow()
{
    forms::FormDef d;
    d.id = 107;
    d.name = "SkinSettingsWindow";
    d.caption = "更换皮肤";
    d.rect = {120, 90, 620, 360};
    d.flags = forms::kFormFrameless | forms::kFormNoMinimize;
    auto onPage = [](forms::UnitDef unit, int page) { return unit.In(kTabs, page); };
    auto label = [](int id, forms::UnitName name, forms::RectDef rect, const char* text = "") {
        return Define(UnitKind::Label, id, name, rect, text);
    };
    // A channel label stands on the group's white, where a label of the system's colours shows a grey
    // box. Its number changes as its slider moves: a ground of its own, the page's white, covers the old
    // number (a transparent label's old number stays under the new one).
    auto channel = [](int id, forms::UnitName name, int top, const char* text) {
        return Define(UnitKind::Label, id, name, {12, top, 100, 16}, text)
            .Colours(forms::kDefaultColour, kPageWhite)
            .In(kTuningGroup);
    };
    auto slider = [](int id, forms::UnitName name, int top) {
        return Define(UnitKind::Slider, id, name, {12, top, 240, 26}).Range(0, 255).In(kTuningGroup);
    };
    d.units = {
        // The strip on 标签1 is the one row of tabs a person sees and uses, and the first stop of the
        // keyboard (the window opens on its first input, the thumbnails).
        label(kTabStripHost, kSkinTabStripLabel, {16, 32, 576, 32}),
        Define(UnitKind::TabControl, kTabs, kSkinTabs, {8, 63, 604, 288})
            .Items({"推荐皮肤", "颜色皮肤", "皮肤库"})
            .Flags(forms::kNoTabRow),
        // 推荐皮肤: the thumbnail area with its templates, the marker and the paging labels.
        onPage(Define(UnitKind::PictureBox, kThumbnailArea, kSkinThumbnailArea, {6, 6, 591, 250}),
               kRecommendedSkinsPage),
        // The thumbnails are one tab stop, the arrows moving among them; Enter or Space chooses one.
        Define(UnitKind::PictureBox, kThumbnailTemplate, kSkinThumbnailTemplate, {0, 0, 95, 60})
            .In(kThumbnailArea)
            .Flags(forms::kHidden | forms::kTabStop)
            .KeyGroup(kThumbnailKeys),
        Define(UnitKind::TransparentLabel, kNameLabelTemplate, kSkinNameLabelTemplate, {0, 62, 95, 16})
            .In(kThumbnailArea)
            .Flags(forms::kHidden | forms::kCentred),
        Define(UnitKind::PictureButton, kMarker, kSkinMarker, {79, 44, 22, 22})
            .In(kThumbnailArea)
            .Flags(forms::kHidden),
        onPage(label(kNextPageLabel, kSkinNextPageLabel, {550, 264, 40, kPagingLabelHeight}, "下一页")
                   .Flags(forms::kTabStop), kRecommendedSkinsPage),
        onPage(label(kPrevPageLabel, kSkinPrevPageLabel, {505, 264, 40, kPagingLabelHeight}, "上一页")
                   .Flags(forms::kTabStop), kRecommendedSkinsPage),
        onPage(label(kPageTextLabel, kSkinPageTextLabel, {460, 264, 40, kPagingLabelHeight}), kRecommendedSkinsPage),
        // 颜色皮肤: scheme swatches, the colour grid and the fine tuning.
        // The swatches, and the cells of the grid, are a tab stop each, as the thumbnails are.
        onPage(label(kSwatchTemplate, kSkinSwatchTemplate, {6, 4, 16, 15}), kColourSkinsPage)
            .Flags(forms::kHidden | forms::kTabStop)
            .KeyGroup(kSwatchKeys),
        onPage(label(kGridCellTemplate, kSkinGridCellTemplate, {30, 4, 16, 16}), kColourSkinsPage)
            .Flags(forms::kTabStop)
            .KeyGroup(kGridKeys),
        onPage(Define(UnitKind::GroupBox, kTuningGroup, kSkinTuningGroup, {329, 7, 267, 274}, "颜色微调"),
               kColourSkinsPage),
        channel(kRedLabel, kSkinRedLabel, 22, "R通道："),
        slider(kRedSlider, kSkinRedSlider, 40),
        channel(kGreenLabel, kSkinGreenLabel, 70, "G通道："),
        slider(kGreenSlider, kSkinGreenSlider, 88),
        channel(kBlueLabel, kSkinBlueLabel, 118, "B通道："),
        slider(kBlueSlider, kSkinBlueSlider, 136),
        Define(UnitKind::ComboBox, kSchemeCombo, kSkinSchemeCombo, {12, 174, 110, 200})
            .In(kTuningGroup)
            .Flags(forms::kDropDownList)
            .Items({"红色调", "绿色调", "蓝色调", "灰色调"}),
        Define(UnitKind::PictureBox, kPreview, kSkinPreview, {136, 172, 116, 52})
            .In(kTuningGroup)
            .Flags(forms::kBorder),
        Define(UnitKind::Button, kApplyButton, kSkinApplyButton, {160, 232, 92, 28}, "确定").In(kTuningGroup),
        // 皮肤库: the four colours of the chosen skin.
        onPage(label(kTitleColourLabel, kSkinTitleColourLabel, {24, 24, 80, 16}, "标题颜色："), kSkinLibraryPage),
        onPage(Define(UnitKind::ColourPicker, kTitleColourPicker, kSkinTitleColourPicker, {108, 20, 120, 24}),
               kSkinLibraryPage),
        onPage(label(kSongColourLabel, kSkinSongColourLabel, {24, 60, 80, 16}, "歌名颜色："), kSkinLibraryPage),
        onPage(Define(UnitKind::ColourPicker, kSongColourPicker, kSkinSongColourPicker, {108, 56, 120, 24}),
               kSkinLibraryPage),
        onPage(label(kTimeColourLabel, kSkinTimeColourLabel, {24, 96, 80, 16}, "时间颜色："), kSkinLibraryPage),
        onPage(Define(UnitKind::ColourPicker, kTimeColourPicker, kSkinTimeColourPicker, {108, 92, 120, 24}),
               kSkinLibraryPage),
        onPage(label(kPartColourLabel, kSkinPartColourLabel, {24, 132, 80, 16}, "列表颜色："), kSkinLibraryPage),
        onPage(Define(UnitKind::ColourPicker, kPartColourPicker, kSkinPartColourPicker, {108, 128, 120, 24}),
               kSkinLibraryPage),
    };
    d.bindings = {
        {0, forms::EventKind::Created, OnSkinWindowCreated},
        {0, forms::EventKind::Destroying, OnSkinWindowDestroy},
        {kThumbnailTemplate, forms::EventKind::MouseDown, OnSkinThumbnailDown},
        {kNameLabelTemplate, forms::EventKind::MouseDown, OnSkinNameLabelDown},
        {kNextPageLabel, forms::EventKind::Click, OnNextSkinPageClicked},
        {kPrevPageLabel, forms::EventKind::Click, OnPrevSkinPageClicked},
        {kTitleColourPicker, forms::EventKind::Changed, OnTitleColourChanged},
        {kSongColourPicker, forms::EventKind::Changed, OnSongColourChanged},
        {kTimeColourPicker, forms::EventKind::Changed, OnTimeColourChanged},
        {kPartColourPicker, forms::EventKind::Changed, OnPartColourChanged},
        {kRedSlider, forms::EventKind::Changed, OnSliderMoved},
        {kGreenSlider, forms::EventKind::Changed, OnSliderMoved},
        {kBlueSlider, forms::EventKind::Changed, OnSliderMoved},
        {kSchemeCombo, forms::EventKind::SelectionChanged, OnSchemeComboChanged},
        {kSwatchTemplate, forms::EventKind::Click, OnSchemeSwatchClicked},
        {kGridCellTemplate, forms::EventKind::Click, OnGridCellClicked},
        {kApplyButton, forms::EventKind::Click, OnApplyColourSkinClicked},
    };
    return d;
}

std::string SkinFolderPath(const std::string& folder)
{
    return "Dskin\\" + folder;
}

std::string SkinConfPath(const std::string& folder)
{
    return SkinFolderPath(folder) + "\\conf.ini";
}

std::string CurrentSkinId()
{
    return ReadIniText(g_configPath, kSoftwareSection, "SkinID");
}

long long IniNumber(const std::string& file, const std::string& section, const std::string& key)
{
    return TextToInt(ReadIniText(file, section, key));
}

// The four colours of a skin's conf.ini with the picker that shows each.
struct SkinColourKey {
    const char* key;
    int picker;
};
constexpr SkinColourKey kSkinColourKeys[] = {
    {"TitleColor", kTitleColourPicker},
    {"SongColor", kSongColourPicker},
    {"TimeColor", kTimeColourPicker},
    {"PartColor", kPartColourPicker},
};

void LoadSkinColours(forms::Form& form)
{
    const std::string conf = SkinConfPath(CurrentSkinId());
    for (const SkinColourKey& colour : kSkinColourKeys)
        form.Get(colour.picker).SetColour(static_cast<unsigned long>(IniNumber(conf, kConfSection, colour.key)));
}

// Writes one picker's colour to the current skin's conf.ini; a current skin named outside Dskin (a
// settings file edited by hand) is not written.
void SaveSkinColour(forms::Form& form, const SkinColourKey& colour)
{
    if (!SkinFolderInsideDskin(CurrentSkinId()))
        return;
    IniWrite(SkinConfPath(CurrentSkinId()), kConfSection, colour.key, std::to_string(form.Get(colour.picker).Colour()));
}

void PlaceUnit(forms::Unit& unit, const SkinCell& cell)
{
    unit.Move(cell.left, cell.top, cell.width, cell.height);
}

void HideMarkerAndPlace(forms::Form& form, const std::string& folder)
{
    SkinWindowRecord* w = SkinWindowRecordOf(form);
    if (!w)
        return;
    forms::Unit& marker = form.Get(kMarker);
    marker.SetVisible(false);
    for (int id : w->thumbnails) {
        forms::Unit& thumbnail = form.Get(id);
        if (thumbnail.Tag() != folder || !thumbnail.Visible())
            continue;
        PlaceUnit(marker, MarkerCell({thumbnail.Left(), thumbnail.Top(), thumbnail.Width(), thumbnail.Height()},
                                     form.Get(kThumbnailArea).Width()));
        SetWindowPos(marker.Window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        marker.SetVisible(true);
        return;
    }
}

// Settings and skin description files larger than their bound are none the program or a skin maker
// wrote: the window passes them over, with a word, and does not rewrite them.
void SayPassedOver(forms::Form& form, const std::vector<std::string>& files)
{
    if (files.empty())
        return;
    std::string text = "下面的文件太大，不像是程序或皮肤的设置，换肤窗口不读它，也不改写它：";
    for (const std::string& file : files)
        text += "\n" + file;
    ShowMessageBox(form.Window(), text, MB_OK | MB_ICONWARNING);
}

// The skin folders Dskin.xml lists, read once per opening of the window: a list of thousands of
// skins is paged through without reading it again. False when the list is too large to be read.
bool ReadSkinList(std::vector<std::string>& list)
{
    std::string document;
    std::vector<std::string>().swap(list);
    const bool tooLarge = !ReadFileBytesAtMost(kSkinListFile, kSkinListMostBytes, document) && FileExists(kSkinListFile);
    if (tooLarge || !ReadXmlRootChildTexts(document, list))
        list.clear();
    // An entry that leads out of Dskin is no skin: choosing it would write its conf.ini out there.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::string& folder) { return !SkinFolderInsideDskin(folder); }),
               list.end());
    return !tooLarge;
}

// Thumbnail and name label slot `slot` of the page, made from the templates the first time a page
// needs it; false when no window could be made.
bool EnsureSlot(forms::Form& form, size_t slot)
{
    SkinWindowRecord* w = SkinWindowRecordOf(form);
    if (!w)
        return false;
    while (w->thumbnails.size() <= slot) {
        forms::Unit* thumbnail = form.CloneUnit(form.Get(kThumbnailTemplate));
        forms::Unit* name = thumbnail ? form.CloneUnit(form.Get(kNameLabelTemplate)) : nullptr;
        if (!name) {
            if (thumbnail)
                form.DestroyUnit(*thumbnail);
            return false;
        }
        // The marker lies over a thumbnail's corner and its name's top: cut out of their painting, so a
        // thumbnail painted again (its photo decoded, its focus) never covers it.
        for (forms::Unit* unit : {thumbnail, name}) {
            HWND window = unit->Window();
            SetWindowLongPtrA(window, GWL_STYLE, GetWindowLongPtrA(window, GWL_STYLE) | WS_CLIPSIBLINGS);
        }
        w->thumbnails.push_back(thumbnail->Id());
        w->nameLabels.push_back(name->Id());
    }
    return true;
}

// Shows the skins of the current page in the page's slots: only the 18 windows of one page exist
// (Windows gives a process at most 10,000 windows), and paging gives them other skins. Slots the page
// does not fill are hidden and forget their skin.
void ShowSkinPage(forms::Form& form)
{
    SkinWindowRecord* w = SkinWindowRecordOf(form);
    if (!w)
        return;
    form.Get(kMarker).SetVisible(false);
    form.Get(kPageTextLabel).SetText(SkinPageText(w->pageNo, SkinPageCount(static_cast<int>(w->skinList.size()))));

    size_t slot = 0;
    const size_t first = static_cast<size_t>(w->pageNo - 1) * kSkinsPerPage;
    for (size_t i = first; i < w->skinList.size() && i < first + kSkinsPerPage; ++i) {
        const std::string& folder = w->skinList[i];
        SkinCell cell{};
        if (folder.empty() || !ThumbnailCell(static_cast<int>(i), w->pageNo, cell) || !EnsureSlot(form, slot))
            continue;
        forms::Unit& thumbnail = form.Get(w->thumbnails[slot]);
        forms::Unit& name = form.Get(w->nameLabels[slot]);
        ++slot;
        // Placed first: the thumbnail keeps its picture at the size it shows it (a photo is read and
        // decoded off this thread and shows when it is ready; none, damaged or too large: a blank
        // thumbnail).
        PlaceUnit(thumbnail, cell);
        PlaceUnit(name, NameLabelCell(cell));
        thumbnail.SetTag(folder);
        thumbnail.SetPictureFile(SkinFolderPath(folder) + "\\small.jpg");
        name.SetTag(folder);
        name.SetText(ReadIniText(SkinConfPath(folder), kConfSection, "Name"));
        thumbnail.SetVisible(true);
        name.SetVisible(true);
    }
    for (; slot < w->thumbnails.size(); ++slot) {
        for (int id : {w->thumbnails[slot], w->nameLabels[slot]}) {
            forms::Unit& unit = form.Get(id);
            unit.SetVisible(false);
            unit.SetTag("");
        }
        form.Get(w->thumbnails[slot]).SetPictureFile(FilePath());
        form.Get(w->nameLabels[slot]).SetText("");
    }
    if (ReadIniText(g_configPath, kSoftwareSection, "SkinLx") == "0")
        HideMarkerAndPlace(form, CurrentSkinId());
}

void GoToSkinPage(forms::Form& form, int page)
{
    SkinWindowRecord* w = SkinWindowRecordOf(form);
    if (!w)
        return;
    if (page == w->pageNo)
        return;
    w->pageNo = page;
    ShowSkinPage(form);
}

// The page count the page label shows, after its "/".
int ShownPageCount(forms::Form& form)
{
    const std::vector<std::string> parts = TextSplit(form.Get(kPageTextLabel).Text(), "/");
    return parts.size() == 2 ? static_cast<int>(TextToInt(parts[1])) : 0;
}

void BuildColourSwatches(forms::Form& form)
{
    SkinWindowRecord* w = SkinWindowRecordOf(form);
    if (!w)
        return;
    forms::Unit& cellTemplate = form.Get(kGridCellTemplate);
    const int left = cellTemplate.Left();
    const int top = cellTemplate.Top();
    for (int k = 1; k <= kColourGridSide * kColourGridSide; ++k) {
        forms::Unit* cell = k == 1 ? &cellTemplate : form.CloneUnit(cellTemplate);
        if (!cell)
            break;
        cell->Move(left + ((k - 1) % kColourGridSide) * kColourStep, top + ((k - 1) / kColourGridSide) * kColourStep,
                   cellTemplate.Width(), cellTemplate.Height());
        cell->SetTag(std::to_string(k));
        cell->SetVisible(true);
        w->colourSwatches[(k - 1) / kColourGridSide][(k - 1) % kColourGridSide] = cell->Id();
    }

    forms::Unit& swatchTemplate = form.Get(kSwatchTemplate);
    for (int k = 1; k <= kSwatchCount; ++k) {
        forms::Unit* swatch = form.CloneUnit(swatchTemplate);
        if (!swatch)
            break;
        swatch->Move(swatchTemplate.Left(), swatchTemplate.Top() + (k - 1) * (swatchTemplate.Height() + 1),
                     swatchTemplate.Width(), swatchTemplate.Height());
        swatch->SetBackColour(static_cast<long>(SwatchColour(ColourScheme::Red, k)));
        swatch->SetTag(std::to_string(kSwatchTagBase + k));
        swatch->SetPicture("");
        swatch->SetText("");
        swatch->SetVisible(true);
        w->schemeSwatches.push_back(swatch->Id());
    }
}

ColourScheme SelectedScheme(forms::Form& form)
{
    const int index = form.Get(kSchemeCombo).CurrentIndex();
    return index >= 1 && index <= 3 ? static_cast<ColourScheme>(index) : ColourScheme::Red;
}

void FillColourGrid(forms::Form& form, ColourScheme scheme, int fixed)
{
    SkinWindowRecord* w = SkinWindowRecordOf(form);
    if (!w)
        return;
    for (const auto& row : w->colourSwatches)
        for (int id : row) {
            forms::Unit& cell = form.Get(id);
            const int tag = static_cast<int>(TextToInt(cell.Tag()));
            cell.SetBackColour(static_cast<long>(GridCellColour(scheme, fixed, tag)));
        }
}

unsigned long Rgb(int r, int g, int b)
{
    return static_cast<unsigned long>(RGB(r, g, b));
}

// The sliders and channel labels at a colour's red, green and blue.
void ShowChannels(forms::Form& form, unsigned long colour)
{
    const int channels[] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    const struct {
        int slider, label;
        const char* prefix;
    } rows[] = {{kRedSlider, kRedLabel, "R通道："}, {kGreenSlider, kGreenLabel, "G通道："}, {kBlueSlider, kBlueLabel, "B通道："}};
    for (int i = 0; i < 3; ++i) {
        form.Get(rows[i].slider).SetPosition(channels[i]);
        form.Get(rows[i].label).SetText(rows[i].prefix + std::to_string(form.Get(rows[i].slider).Position()));
    }
}

}  // namespace

std::string ReadIniText(const std::string& file, const std::string& section, const std::string& key)
{
    return IniRead(file, section, key, "");
}

const forms::FormDef& SkinSettingsWindowDef()
{
    static const forms::FormDef def = MakeSkinSettingsWindow();
    return def;
}

SkinWindowRecord* SkinWindowRecordOf(forms::Form& window)
{
    return window.Subject<SkinWindowRecord>();
}

void OpenSkinSettingsWindow(forms::Form* owner)
{
    forms::OpenModal(SkinSettingsWindowDef(), owner, SkinWindowRecord{});
}

void OnSkinWindowCreated(forms::Event& event)
{
    forms::Form& form = event.form;
    SkinWindowRecord* w = SkinWindowRecordOf(form);
    if (!w)
        return;
    // The random generator keeps the seed start-up gave it: a seed from the day would make the name
    // generators repeat their draws after every opening of this window.
    w->pageNo = 1;

    SkinFormOptions options;
    options.captionHeight = 60;
    options.frameEnabled = 1;
    options.resizable = 0;
    options.helpButton = 0;
    options.menuButton = 0;
    options.showTitle = 1;
    options.captionGradient = 1;
    options.statusHeight = 0;
    options.tintColour = 0xFFFFFF;
    options.tintAlpha = 250;
    options.imageMode = 0;
    SkinForm(form.Window(), options);

    form.Get(kMarker).SetPicture(PictureBytes(Picture::SkinMarker));
    // The marker only shows which skin is the current one: the keyboard passes it by.
    HWND marker = form.Get(kMarker).Window();
    SetWindowLongPtrA(marker, GWL_STYLE, GetWindowLongPtrA(marker, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_TABSTOP));
    form.Get(kTabs).Move(8, 63, 604, 288);
    form.Get(kTabStripHost).Move(16, 32, 576, 32);

    SkinGroupBox(form.Get(kTabs).Window(), 1, kPageWhite, 255, 1);
    for (int slider : {kRedSlider, kGreenSlider, kBlueSlider})
        SkinControl(form.Get(slider).Window(), std::nullopt, 0xFFFFFF);
    SkinControl(form.Get(kApplyButton).Window());

    // The strip above the tab control chooses its pages; the third page (皮肤库) has no item.
    TabStripOptions strip;
    strip.itemWidth = 80;
    strip.highlightStyle = 3;
    strip.shapeStyle = 1;
    strip.selectionMode = true;
    strip.colour1 = 0xFFFFFF;
    strip.alpha1 = 255;
    strip.separators = false;
    strip.attachedTabs = true;
    strip.baseline = true;
    g_tabStrip.Create(form.Get(kTabStripHost).Window(), strip);
    for (const char* caption : {"推荐皮肤", "颜色换肤"}) {
        TabItemOptions item;
        item.caption = caption;
        g_tabStrip.AddItem(item);
    }
    g_tabStrip.SetSelectCallback(OnSkinTabSelected);
    g_tabStrip.Refresh();

    CreateSkinnedChildControl(form.Get(kTitleColourLabel).Window());
    LoadSkinColours(form);

    form.Get(kThumbnailArea).Move(6, 6, 591, 250);
    form.Get(kNextPageLabel).Move(550, 264, 40, kPagingLabelHeight);
    form.Get(kPrevPageLabel).Move(505, 264, 40, kPagingLabelHeight);
    form.Get(kPageTextLabel).Move(460, 264, 40, kPagingLabelHeight);
    for (int id : {kNextPageLabel, kPrevPageLabel, kPageTextLabel, kTimeColourLabel, kPartColourLabel})
        CreateSkinnedChildControl(form.Get(id).Window());

    w->thumbnails.clear();
    w->nameLabels.clear();
    w->colourSwatches = {};
    w->schemeSwatches.clear();
    std::vector<std::string> passedOver;
    if (!ReadSkinList(w->skinList))
        passedOver.push_back(kSkinListFile);
    for (const std::string& settings : {g_configPath, SkinConfPath(CurrentSkinId())})
        if (IniTooLarge(settings))
            passedOver.push_back(settings);
    ShowSkinPage(form);

    form.Get(kTuningGroup).Move(329, 7, 267, 274);
    BuildColourSwatches(form);
    form.Get(kSchemeCombo).SetCurrentIndex(0);
    OnSchemeComboChanged(event);

    const unsigned long saved = static_cast<unsigned long>(IniNumber(g_configPath, kSoftwareSection, "SkinColor")) & 0xFFFFFF;
    form.Get(kPreview).SetBackColour(static_cast<long>(saved));
    ShowChannels(form, saved);
    SayPassedOver(form, passedOver);
}

void OnSkinWindowDestroy(forms::Event& event)
{
    SkinWindowRecord* w = SkinWindowRecordOf(event.form);
    if (!w)
        return;
    // The clones go with the window; what names them goes too.
    w->thumbnails.clear();
    w->nameLabels.clear();
    w->colourSwatches = {};
    w->schemeSwatches.clear();
    // A list of millions of skins would keep its memory after clear().
    std::vector<std::string>().swap(w->skinList);
}

namespace {

// The picture skins chosen so far: a photo still being prepared when another skin is chosen is not
// applied.
int g_skinChoices = 0;

// The skin prepared off this thread is put in force, unless another was chosen meanwhile; the window,
// when still open, shows it at once.
void ApplyChosenSkin(PreparedSkin prepared, int choice)
{
    if (choice != g_skinChoices)
        return;
    ApplyPreparedSkin(std::move(prepared));
    if (forms::Form* form = forms::FindForm(SkinSettingsWindowDef().name))
        RedrawWindow(form->Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void ChooseSkin(forms::Form& form, const std::string& folder)
{
    if (folder.empty())
        return;  // the hidden templates carry no skin
    IniWrite(g_configPath, kSoftwareSection, "SkinID", folder);
    IniWrite(g_configPath, kSoftwareSection, "SkinLx", "0");
    if (IniTooLarge(SkinConfPath(folder)))
        SayPassedOver(form, {SkinConfPath(folder)});
    LoadSkinColours(form);
    for (const SkinColourKey& colour : kSkinColourKeys)
        SaveSkinColour(form, colour);

    SkinPicture skin;
    skin.themeColour = kThemeFromBaseColour;
    skin.imageMode = 0;
    // A small file (the shipped skins') is read here; a larger one (a photo) on the picture thread.
    // None, or too large: an empty picture.
    const FilePath file = SkinFolderPath(folder) + "\\bk.jpg";
    const bool read = ReadFileBytesAtMost(file, forms::kReadAtOnceMostBytes, skin.bytes) || !FileExists(file);
    const int choice = ++g_skinChoices;
    // A photo takes seconds to decode, sample and fade: that is done on the picture thread, and the
    // skin changes when it is ready.
    PictureSides sides;
    if ((!read || (PictureOutlineSound(skin.bytes, sides) && sides.Work() > forms::kDecodeAtOnceMostWork)) &&
        forms::RunOnPictureThread([skin, file, read, choice]() mutable {
            if (forms::PictureWorkStopping())
                return;
            if (!read)
                ReadFileBytesAtMost(file, kPictureMostBytes, skin.bytes);
            PreparedSkin prepared = PrepareSkin(skin);
            if (forms::PictureWorkStopping())
                return;
            forms::PostToUiThread([prepared = std::move(prepared), choice]() mutable {
                ApplyChosenSkin(std::move(prepared), choice);
            });
        })) {
        HideMarkerAndPlace(form, folder);
        return;
    }
    ApplySkin(skin);
    RedrawWindow(form.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    HideMarkerAndPlace(form, folder);
}

}  // namespace

int OnSkinTabSelected(const int* arguments, int count)
{
    forms::Form* form = forms::FindForm(SkinSettingsWindowDef().name);
    if (!form || count < 1)
        return 0;
    form->Get(kTabs).SetCurrentPage(arguments[0] - 1);
    return 0;
}

void OnSkinThumbnailDown(forms::Event& event)
{
    ChooseSkin(event.form, event.sender.Tag());
}

void OnSkinNameLabelDown(forms::Event& event)
{
    ChooseSkin(event.form, event.sender.Tag());
}

void OnNextSkinPageClicked(forms::Event& event)
{
    SkinWindowRecord* w = SkinWindowRecordOf(event.form);
    if (!w)
        return;
    GoToSkinPage(event.form, NextSkinPage(w->pageNo, ShownPageCount(event.form)));
}

void OnPrevSkinPageClicked(forms::Event& event)
{
    SkinWindowRecord* w = SkinWindowRecordOf(event.form);
    if (!w)
        return;
    GoToSkinPage(event.form, PrevSkinPage(w->pageNo));
}

void OnTitleColourChanged(forms::Event& event)
{
    SaveSkinColour(event.form, kSkinColourKeys[0]);
}

void OnSongColourChanged(forms::Event& event)
{
    SaveSkinColour(event.form, kSkinColourKeys[1]);
}

void OnTimeColourChanged(forms::Event& event)
{
    SaveSkinColour(event.form, kSkinColourKeys[2]);
}

void OnPartColourChanged(forms::Event& event)
{
    SaveSkinColour(event.form, kSkinColourKeys[3]);
}

void OnSliderMoved(forms::Event& event)
{
    forms::Form& form = event.form;
    const unsigned long colour =
        Rgb(form.Get(kRedSlider).Position(), form.Get(kGreenSlider).Position(), form.Get(kBlueSlider).Position());
    form.Get(kPreview).SetBackColour(static_cast<long>(colour));
    ShowChannels(form, colour);
}

void OnSchemeComboChanged(forms::Event& event)
{
    forms::Form& form = event.form;
    SkinWindowRecord* w = SkinWindowRecordOf(form);
    if (!w)
        return;
    const ColourScheme scheme = SelectedScheme(form);
    for (int k = 1; k <= static_cast<int>(w->schemeSwatches.size()); ++k)
        form.Get(w->schemeSwatches[k - 1]).SetBackColour(static_cast<long>(SwatchColour(scheme, k)));
    FillColourGrid(form, scheme, 0);
}

void OnSchemeSwatchClicked(forms::Event& event)
{
    if (!event.sender.Text().empty() || event.sender.Tag().empty())
        return;
    FillColourGrid(event.form, SelectedScheme(event.form), SwatchFixedValue(static_cast<int>(TextToInt(event.sender.Tag()))));
}

void OnGridCellClicked(forms::Event& event)
{
    // The cell's own colour, which is what it shows: a pixel read off the screen could be a veil or a
    // window on top.
    const unsigned long colour = static_cast<unsigned long>(event.sender.BackColour()) & 0xFFFFFF;
    event.form.Get(kPreview).SetBackColour(static_cast<long>(colour));
    ShowChannels(event.form, colour);
}

void OnApplyColourSkinClicked(forms::Event& event)
{
    forms::Form& form = event.form;
    form.Get(kMarker).SetVisible(false);
    const unsigned long colour = static_cast<unsigned long>(form.Get(kPreview).BackColour()) & 0xFFFFFF;
    SkinPicture skin;
    skin.baseColour = static_cast<COLORREF>(colour);
    ++g_skinChoices;  // a photo chosen before and still being prepared gives way
    ApplySkin(skin);
    // This window shows the new colour at once: its units would otherwise wait behind the main
    // window's paints, the page left blank meanwhile.
    RedrawWindow(form.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    IniWrite(g_configPath, kSoftwareSection, "SkinColor", std::to_string(colour));
    IniWrite(g_configPath, kSoftwareSection, "SkinLx", "1");
}
