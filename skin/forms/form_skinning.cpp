/*
 * Turns an existing window into a skinned form. SkinForm builds a SkinFormRecord from the options
 * and the window's original style through BuildRecord, which sets the flags, the picture, fixed
 * title styling, the caption buttons and the caption strip. It then hands the record to the
 * registry and uses the returned number n for tooltips, caption and status layout, and the control
 * installers. Subclassing with SkinFormWindowProc comes last, once the record is complete.
 * SetSkinOptions only writes process-wide globals.
 */
#include "skin/forms/form_skinning.h"

#include <algorithm>

#include "skin/controls/control_installers.h"
#include "skin/core/caption_actions.h"
#include "skin/core/caption_tips.h"
#include "skin/forms/caption_glyphs.h"
#include "skin/forms/caption_picture.h"
#include "skin/forms/form_window_proc.h"
#include "skin/forms/frame_layout.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"

namespace {

// Floor for the caption height: an option of 10 becomes 25, while 120 stays 120.
constexpr int kMinCaptionHeight = 25;
constexpr int kImageSamples = 2000;
constexpr int kStripHeight = 22;

// Appends at the end of the list, so the call order sets each button's position. Every button is
// 18 high, and only the maximise button gets a second image, the restore glyph.
void AddCaptionButton(SkinFormRecord& form, int kind, int width, CaptionGlyph glyph, const char* tip)
{
    auto button = std::make_unique<CaptionButtonRecord>();
    button->kind = kind;
    button->width = width;
    button->height = 18;
    button->image = CaptionGlyphPng(glyph);
    if (kind == kCaptionMaximize)
        button->altImage = CaptionGlyphPng(CaptionGlyph::Restore);
    button->tipText = tip;
    AppendRecord(form.captionButtons, std::move(button));
}

// The order is fixed: help, menu, minimise, maximise, close. The close button is 38 wide and the
// others 26, and tooltip tool ids are positions in this list, starting at 1.
void MakeCaptionButtons(SkinFormRecord& form)
{
    if (form.hasHelpButton)
        AddCaptionButton(form, kCaptionHelp, 26, CaptionGlyph::Help, kHelpTip);
    if (form.hasMenuButton)
        AddCaptionButton(form, kCaptionMenu, 26, CaptionGlyph::Menu, kMenuTip);
    if (form.hasMinimizeButton)
        AddCaptionButton(form, kCaptionMinimize, 26, CaptionGlyph::Minimize, kMinimizeTip);
    if (form.hasMaximizeButton)
        AddCaptionButton(form, kCaptionMaximize, 26, CaptionGlyph::Maximize, kMaximizeTip);
    if (form.hasCloseButton)
        AddCaptionButton(form, kCaptionClose, 38, CaptionGlyph::Close, kCloseTip);
}

// An empty picture leaves imageColour and backgroundImage untouched. Modes 0 and 1 replace the
// bytes with a rendering that is given the sampled colour, with the last argument true only for
// mode 0. Any other mode keeps the bytes as given.
void PreparePicture(SkinFormRecord& form, const std::string& picture)
{
    if (picture.empty())
        return;
    form.imageColour = SampleImageColour(picture, kImageSamples);
    if (form.imageMode == 0 || form.imageMode == 1)
        form.backgroundImage = RenderSkinImageToPng(picture, std::nullopt, form.imageColour, form.imageMode == 0);
    else
        form.backgroundImage = picture;
}

std::unique_ptr<SkinFormRecord> BuildRecord(HWND window, LONG_PTR style, const RECT& client,
                                            const SkinFormOptions& options)
{
    auto form = std::make_unique<SkinFormRecord>();
    form->hwnd = window;
    form->captionHeight = std::max(options.captionHeight, kMinCaptionHeight);
    form->hasHelpButton = options.helpButton.value_or(0) != 0;
    form->hasMenuButton = options.menuButton.value_or(0) != 0;
    form->hasMinimizeButton = (style & WS_MINIMIZEBOX) != 0;
    form->hasMaximizeButton = (style & WS_MAXIMIZEBOX) != 0;
    form->frameEnabled = options.frameEnabled.value_or(1) != 0;
    // The close button needs both hideClose 0 and the frame on, so frameEnabled = 0 alone also
    // removes it.
    form->hasCloseButton = options.hideClose == 0 && form->frameEnabled;
    form->resizable = options.resizable.value_or(1) != 0;
    form->showTitle = options.showTitle.value_or(1) != 0;
    form->captionGradient = options.captionGradient.value_or(0) != 0;
    form->imageMode = options.imageMode.value_or(g_skinImageMode);
    form->tintColour = options.tintColour.value_or(CLR_INVALID);
    form->tintAlpha = options.tintAlpha.value_or(255);
    form->minTrackWidth = 200;
    form->minTrackHeight = 150;
    form->maxWidth = GetSystemMetrics(SM_CXSCREEN);
    form->maxHeight = GetSystemMetrics(SM_CYSCREEN);
    PreparePicture(*form, options.backgroundImage);

    form->titleColour = 0xFFFFFF;
    form->titleGlowColour = 0x808080;
    form->titleFont = "宋体";
    form->titleSize = 12;
    form->titleBold = true;

    MakeCaptionButtons(*form);
    int total = 0;
    for (const auto& button : form->captionButtons)
        total += button->width;
    // The width is the sum of the button widths, plus one pixel between neighbours, plus 3. Close
    // alone gives 38 + 0 + 3 = 41; minimise, maximise and close give 90 + 2 + 3 = 95. With no
    // buttons the gap count is -1, giving 0 - 1 + 3 = 2.
    form->captionStrip.width = total + (RecordCount(form->captionButtons) - 1) + 3;
    form->captionStrip.height = kStripHeight;
    form->captionStrip.y = 0;
    // The strip is right-aligned inside the border. On a 400-wide client with g_frameBorder 3 and
    // a 95-wide strip, x = 400 - 3 - 95 - 2 = 300.
    form->captionStrip.x = client.right - g_frameBorder - form->captionStrip.width - 2;
    form->clientWidth = client.right;
    form->clientHeight = client.bottom;
    form->tooltipCount = RecordCount(form->captionButtons);
    form->needsFullRepaint = true;
    return form;
}

}  // namespace

void SetSkinOptions(bool skinChildControls, std::optional<int> veilAlpha, std::optional<bool> trackbarEffect)
{
    g_skinChildControls = skinChildControls;
    g_veilAlpha = veilAlpha.value_or(160);
    // A veil counts as enabled whenever an alpha is passed, 0 included; without one the alpha
    // still becomes 160.
    g_veilEnabled = veilAlpha.has_value();
    g_trackbarEffect = trackbarEffect.value_or(true);
}

void SkinForm(HWND window, const SkinFormOptions& options)
{
    // FindSkinnedWindow gives a positive number for a registered window, so a second call on the
    // same window does nothing.
    if (!window || FindSkinnedWindow(window) > 0)
        return;
    // The style is read before WS_CLIPCHILDREN is removed, and BuildRecord takes the box bits from
    // this copy.
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    SetWindowLongPtrA(window, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_CLIPCHILDREN));
    RECT client = {};
    GetClientRect(window, &client);
    // This must be set before BuildRecord, which places the caption strip with it. It is a global,
    // so it applies to every form.
    g_frameBorder = 3;

    std::unique_ptr<SkinFormRecord> record = BuildRecord(window, style, client, options);
    SetWindowLongPtrA(window, GWL_STYLE, GetWindowLongPtrA(window, GWL_STYLE) | WS_SYSMENU);
    // The reference is taken before ownership moves into the registry; moving the pointer does not
    // move the record itself.
    SkinFormRecord& form = *record;
    const int n = AppendSkinForm(std::move(record));

    // A tooltip window only when the frame behaviour was asked for explicitly; without one the tools
    // below go nowhere and the buttons work without tips.
    if (options.frameEnabled.value_or(0) != 0)
        form.tooltip.Create(window);
    // A tool is registered for every button, with ids 1 to count and empty rectangles, even when
    // no tooltip window was created above.
    for (int i = 1; i <= RecordCount(form.captionButtons); ++i)
        form.tooltip.AddTool(RECT{}, RecordAt(form.captionButtons, i)->tipText, i);
    LayoutCaptionButtons(n);
    // Only a positive height gets a band. Absent segments are passed as an empty list together
    // with a false flag.
    if (options.statusHeight > 0) {
        LayoutStatusBand(n, options.statusHeight, options.statusSegments.value_or(std::vector<StatusBandSegment>{}),
                         options.statusSegments.has_value());
        form.statusTextColour = 0;
        form.statusGlowColour = 0xFFFFFF;
        form.statusFont = "宋体";
        form.statusSize = 12;
    }
    RelayoutStatusBand(n);

    RunControlInstallers(n, window);

    if (!g_captionClickHandler)
        g_captionClickHandler = OnCaptionButtonClick;
    form.needsFullRepaint = true;
    // The previous procedure goes into the record and into kPropReplacedProc, and kPropListIndex
    // holds n.
    form.savedWndProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SkinFormWindowProc)));
    SetWindowProp(window, kPropReplacedProc, reinterpret_cast<LONG_PTR>(form.savedWndProc));
    SetWindowProp(window, kPropListIndex, n);
}
