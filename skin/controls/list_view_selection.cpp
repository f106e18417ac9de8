#include "skin/controls/list_view_selection.h"

#include <commctrl.h>

#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_graphics.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/list_control_record.h"
#include "skin/controls/window_classes.h"
#include "skin/core/drawing_primitives.h"
#include "skin/core/skin_colours.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/text_colours.h"

namespace {

// The theme colour over the row while the list has the focus.
constexpr BYTE kFocusedAlpha = 160;
// A shade of the background otherwise: darker on a light ground, lighter on a dark one.
constexpr BYTE kMutedDarkAlpha = 40;
constexpr BYTE kMutedLightAlpha = 64;
// A focused band must stand apart from its ground at least this much, else it takes a shade.
constexpr double kBandApart = 1.5;

struct Overlay {
    COLORREF colour;
    BYTE alpha;
};

COLORREF Blend(COLORREF under, const Overlay& over)
{
    auto channel = [&over](int u, int o) { return (o * over.alpha + u * (255 - over.alpha)) / 255; };
    return RGB(channel(GetRValue(under), GetRValue(over.colour)), channel(GetGValue(under), GetGValue(over.colour)),
               channel(GetBValue(under), GetBValue(over.colour)));
}

COLORREF MiddleOf(const TextGround& ground)
{
    return RGB((GetRValue(ground.darkest) + GetRValue(ground.lightest)) / 2,
               (GetGValue(ground.darkest) + GetGValue(ground.lightest)) / 2,
               (GetBValue(ground.darkest) + GetBValue(ground.lightest)) / 2);
}

Overlay MutedShade(COLORREF middle, BYTE darkAlpha, BYTE lightAlpha)
{
    return RelativeLuminance(middle) > 0.18 ? Overlay{kBlack, darkAlpha} : Overlay{kWhite, lightAlpha};
}

Overlay BandOver(const TextGround& ground, bool focused)
{
    const COLORREF middle = MiddleOf(ground);
    if (!focused)
        return MutedShade(middle, kMutedDarkAlpha, kMutedLightAlpha);
    const Overlay theme{g_themeColour & 0xFFFFFF, kFocusedAlpha};
    if (ContrastRatio(Blend(middle, theme), middle) >= kBandApart)
        return theme;
    // A theme colour close to the ground (a skin whose theme is its own colour): a deeper shade.
    return MutedShade(middle, 2 * kMutedDarkAlpha, 2 * kMutedLightAlpha);
}

bool IsSkinnedListView(HWND list)
{
    return list && g_veilEnabled && GetWindowClassName(list) == kListViewClass && FindOwnRecord(list, kListControls);
}

// The whole row the list shows for the item, cut to its client area.
bool RowOf(HWND list, int item, RECT& row)
{
    row = {};
    row.left = LVIR_BOUNDS;
    if (!SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&row)))
        return false;
    RECT client = {};
    GetClientRect(list, &client);
    return IntersectRect(&row, &row, &client) != FALSE;
}

}  // namespace

COLORREF PaintSelectionBand(HDC dc, const RECT& row, bool focused, COLORREF wantedText)
{
    const Overlay band = BandOver(GroundOfArea(dc, row), focused);
    {
        GdipGraphics graphics;
        graphics.CreateFromHDC(dc);
        GdipSolidBrush brush;
        brush.CreateSolidFill(MakeArgbColor(band.colour, band.alpha));
        graphics.FillRectangle(brush, static_cast<float>(row.left), static_cast<float>(row.top),
                               static_cast<float>(row.right - row.left), static_cast<float>(row.bottom - row.top));
        graphics.Flush();
    }
    return ReadableTextColour(wantedText, GroundOfArea(dc, row));
}

bool AnswerListCustomDraw(LPARAM lParam, LRESULT& result)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
    if (!draw || draw->nmcd.hdr.code != static_cast<UINT>(NM_CUSTOMDRAW) || !IsSkinnedListView(draw->nmcd.hdr.hwndFrom))
        return false;
    HWND list = draw->nmcd.hdr.hwndFrom;
    switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        result = CDRF_NOTIFYITEMDRAW;
        return true;
    case CDDS_ITEMPREPAINT: {
        const int item = static_cast<int>(draw->nmcd.dwItemSpec);
        const bool selected = (draw->nmcd.uItemState & CDIS_SELECTED) ||
                              (SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(item), LVIS_SELECTED) & LVIS_SELECTED);
        RECT row = {};
        if (!selected || !RowOf(list, item, row)) {
            result = CDRF_DODEFAULT;
            return true;
        }
        const auto wanted = static_cast<COLORREF>(SendMessageA(list, LVM_GETTEXTCOLOR, 0, 0));
        // The list then draws the row as an unselected one, its text on the band.
        draw->clrText = PaintSelectionBand(draw->nmcd.hdc, row, GetFocus() == list, wanted);
        draw->clrTextBk = CLR_NONE;
        draw->nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED);
        result = CDRF_NEWFONT;
        return true;
    }
    default:
        return false;
    }
}
