// What fonts, paths and regions answer for a given graphics, whose resolution, page unit and transform
// they are measured or tested against. Apart from the three classes, so that they do not depend on the
// graphics, which draws with them.
#include "gdiplus/gdip_font.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_internal.h"
#include "gdiplus/gdip_path.h"
#include "gdiplus/gdip_region.h"

using namespace gdipx;

namespace {
gp::GpGraphics* GraphicsOf(const GdipGraphics& graphics) { return Native<gp::GpGraphics>(graphics); }
}  // namespace

// The string serves as a raw byte buffer for one LOGFONTA. The bool says whether GDI+ filled it.
// After a failed call the string still has that full size, so its length tells nothing about
// success.
bool GdipFont::GetLogFontA(const GdipGraphics& graphics, std::string& logfont) const
{
    // Sized here: GDI+ writes a whole LOGFONTA whatever the caller allotted.
    logfont.assign(sizeof(LOGFONTA), '\0');
    return Check(gpf::GdipGetLogFontA(font_, GraphicsOf(graphics), reinterpret_cast<LOGFONTA*>(&logfont[0])));
}

// Nothing is allotted here, unlike the narrow form: logfont must already point at a whole LOGFONTW
// owned by the caller.
bool GdipFont::GetLogFontW(const GdipGraphics& graphics, LOGFONTW* logfont) const
{
    return Check(gpf::GdipGetLogFontW(font_, GraphicsOf(graphics), logfont));
}

// A failed call returns 0.0f rather than the local, so the result is 0 whenever GDI+ reports an
// error.
float GdipFont::GetFontHeight(const GdipGraphics& graphics) const
{
    float height = 0;
    return Check(gpf::GdipGetFontHeight(font_, GraphicsOf(graphics), &height)) ? height : 0.0f;
}

bool GdipPath::IsVisiblePathPoint(float x, float y, const GdipGraphics& graphics) const
{
    // inside starts FALSE and && short-circuits, so a failed call answers false, exactly like a
    // point outside the path.
    BOOL inside = FALSE;
    return Check(gpf::GdipIsVisiblePathPoint(path_, x, y, GraphicsOf(graphics), &inside)) && inside;
}

bool GdipPath::IsVisiblePathPointI(int x, int y, const GdipGraphics& graphics) const
{
    BOOL inside = FALSE;
    return Check(gpf::GdipIsVisiblePathPointI(path_, x, y, GraphicsOf(graphics), &inside)) && inside;
}

bool GdipPath::IsOutlineVisiblePathPoint(float x, float y, const GdipPen& pen, const GdipGraphics& graphics) const
{
    // GDI+ tests the point against the outline as this pen would stroke it. A wider pen therefore
    // widens the band that counts as on the outline.
    BOOL onOutline = FALSE;
    return Check(gpf::GdipIsOutlineVisiblePathPoint(path_, x, y, Native<gp::GpPen>(pen),
                                                    GraphicsOf(graphics), &onOutline)) &&
           onOutline;
}

bool GdipPath::IsOutlineVisiblePathPointI(int x, int y, const GdipPen& pen, const GdipGraphics& graphics) const
{
    BOOL onOutline = FALSE;
    return Check(gpf::GdipIsOutlineVisiblePathPointI(path_, x, y, Native<gp::GpPen>(pen),
                                                     GraphicsOf(graphics), &onOutline)) &&
           onOutline;
}

// A failed call returns a default RectF instead of whatever GDI+ may have left in bounds. AsGp
// lets GDI+ write straight into the wrapper's rectangle.
RectF GdipRegion::GetRegionBounds(const GdipGraphics& graphics) const
{
    RectF bounds;
    return Check(gpf::GdipGetRegionBounds(region_, GraphicsOf(graphics), AsGp(bounds))) ? bounds : RectF();
}

Rect GdipRegion::GetRegionBoundsI(const GdipGraphics& graphics) const
{
    Rect bounds;
    return Check(gpf::GdipGetRegionBoundsI(region_, GraphicsOf(graphics), AsGp(bounds))) ? bounds : Rect();
}

// On success GDI+ hands the caller a new GDI region handle, which must be freed with DeleteObject.
// On failure the result is nullptr.
HRGN GdipRegion::GetRegionHrgn(const GdipGraphics& graphics) const
{
    HRGN hrgn = nullptr;
    return Check(gpf::GdipGetRegionHRgn(region_, GraphicsOf(graphics), &hrgn)) ? hrgn : nullptr;
}

bool GdipRegion::IsRegionEmpty(const GdipGraphics& graphics) const
{
    BOOL result = FALSE;
    // A failed call and a false answer both come back as false, so false alone does not prove the
    // region has area.
    return Check(gpf::GdipIsEmptyRegion(region_, GraphicsOf(graphics), &result)) && result;
}

bool GdipRegion::IsRegionInfinite(const GdipGraphics& graphics) const
{
    BOOL result = FALSE;
    return Check(gpf::GdipIsInfiniteRegion(region_, GraphicsOf(graphics), &result)) && result;
}

bool GdipRegion::RegionEquals(const GdipRegion& other, const GdipGraphics& graphics) const
{
    BOOL result = FALSE;
    // The other region reaches GDI+ only as its native handle. A failed call reads as unequal.
    return Check(gpf::GdipIsEqualRegion(region_, Native<gp::GpRegion>(other), GraphicsOf(graphics), &result)) &&
           result;
}

bool GdipRegion::IsVisibleRegionPoint(const PointF& point, const GdipGraphics& graphics) const
{
    BOOL result = FALSE;
    return Check(gpf::GdipIsVisibleRegionPoint(region_, point.x, point.y, GraphicsOf(graphics), &result)) && result;
}

bool GdipRegion::IsVisibleRegionPointI(const Point& point, const GdipGraphics& graphics) const
{
    BOOL result = FALSE;
    return Check(gpf::GdipIsVisibleRegionPointI(region_, point.x, point.y, GraphicsOf(graphics), &result)) && result;
}

bool GdipRegion::IsVisibleRegionRect(const RectF& rect, const GdipGraphics& graphics) const
{
    BOOL result = FALSE;
    // The rectangle goes over as x, y, width and height unchanged, so a zero or negative size is
    // left to GDI+ to answer.
    return Check(gpf::GdipIsVisibleRegionRect(region_, rect.x, rect.y, rect.width, rect.height, GraphicsOf(graphics),
                                              &result)) &&
           result;
}

bool GdipRegion::IsVisibleRegionRectI(const Rect& rect, const GdipGraphics& graphics) const
{
    BOOL result = FALSE;
    return Check(gpf::GdipIsVisibleRegionRectI(region_, rect.x, rect.y, rect.width, rect.height,
                                               GraphicsOf(graphics), &result)) &&
           result;
}
