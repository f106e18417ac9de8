/*
 * Wraps one GDI+ region handle. Every creator first deletes any region already held and then hands
 * the new handle to TakeCreated. The combine, translate and transform calls change the held region
 * in place. The readers return either its serialized bytes or its scan rectangles for a given
 * matrix. Most methods pass their flat call's status through Check and return its result or fall
 * back to 0 or an empty value.
 */
#include "gdiplus/gdip_region.h"

#include <algorithm>

#include "gdiplus/gdip_internal.h"
#include "gdiplus/gdip_path.h"

using namespace gdipx;

// Takes the other wrapper's handle and sets the other's handle to null, so the moved-from wrapper
// no longer holds the region.
GdipRegion::GdipRegion(GdipRegion&& other) noexcept
{
    SetNativeHandle(other.GetNativeHandle());
    other.SetNativeHandle(nullptr);
}

GdipRegion::~GdipRegion()
{
    StatusKeeper keep;
    DeleteRegion();
}

void GdipRegion::SetClassHandle(void* handle) { region_ = static_cast<gp::GpRegion*>(handle); }

bool GdipRegion::DeleteRegion()
{
    // With no region held this returns false without any flat call, so a second delete does
    // nothing.
    if (!region_)
        return false;
    const gp::Status status = gpf::GdipDeleteRegion(region_);
    // The handle is cleared even when the delete reports a failure, so the wrapper never keeps a
    // handle it has already passed to the delete.
    SetNativeHandle(nullptr);
    return Check(status);
}

bool GdipRegion::CreateRegion()
{
    // Any region held before is deleted here, so the old region is gone whether or not the new
    // create succeeds.
    ReleaseHeld();
    gp::GpRegion* region = nullptr;
    return TakeCreated(gpf::GdipCreateRegion(&region), region);
}

bool GdipRegion::CreateRegionFromRect(const RectF& rect)
{
    ReleaseHeld();
    gp::GpRegion* region = nullptr;
    return TakeCreated(gpf::GdipCreateRegionRect(AsGp(rect), &region), region);
}

bool GdipRegion::CreateRegionFromRectI(const Rect& rect)
{
    ReleaseHeld();
    gp::GpRegion* region = nullptr;
    return TakeCreated(gpf::GdipCreateRegionRectI(AsGp(rect), &region), region);
}

bool GdipRegion::CreateRegionFromPath(const GdipPath& path)
{
    ReleaseHeld();
    gp::GpRegion* region = nullptr;
    return TakeCreated(gpf::GdipCreateRegionPath(Native<gp::GpPath>(path), &region), region);
}

bool GdipRegion::CreateRegionFromHrgn(HRGN hrgn)
{
    ReleaseHeld();
    gp::GpRegion* region = nullptr;
    return TakeCreated(gpf::GdipCreateRegionHrgn(hrgn, &region), region);
}

bool GdipRegion::CreateRegionFromData(const std::string& data, int size)
{
    ReleaseHeld();
    // The byte count passed is clamped to 0..data.size(). For example, size 100 with 40 bytes of
    // data passes 40, and a negative size passes 0. The count therefore never exceeds the string's
    // length.
    const int readable = std::clamp(size, 0, static_cast<int>(data.size()));
    gp::GpRegion* region = nullptr;
    // An empty string passes a null pointer with the clamped count, which is then 0.
    return TakeCreated(gpf::GdipCreateRegionRgnData(data.empty() ? nullptr : reinterpret_cast<const BYTE*>(data.data()),
                                                    readable, &region),
                       region);
}

bool GdipRegion::CloneRegion(GdipRegion& target) const
{
    gp::GpRegion* copy = nullptr;
    // The copy is handed to target through GiveTo, and this region itself is left unchanged.
    return GiveTo(target, gpf::GdipCloneRegion(region_, &copy), copy);
}

bool GdipRegion::MakeRegionInfinite() { return Check(gpf::GdipSetInfinite(region_)); }

bool GdipRegion::MakeRegionEmpty() { return Check(gpf::GdipSetEmpty(region_)); }

bool GdipRegion::CombineRegionRect(const RectF& rect, int combineMode)
{
    return Check(gpf::GdipCombineRegionRect(region_, AsGp(rect), En(combineMode)));
}

bool GdipRegion::CombineRegionRectI(const Rect& rect, int combineMode)
{
    return Check(gpf::GdipCombineRegionRectI(region_, AsGp(rect), En(combineMode)));
}

bool GdipRegion::CombineRegionRegion(const GdipRegion& other, int combineMode)
{
    return Check(gpf::GdipCombineRegionRegion(region_, Native<gp::GpRegion>(other), En(combineMode)));
}

bool GdipRegion::CombineRegionPath(const GdipPath& path, int combineMode)
{
    return Check(gpf::GdipCombineRegionPath(region_, Native<gp::GpPath>(path), En(combineMode)));
}

bool GdipRegion::TranslateRegion(float dx, float dy) { return Check(gpf::GdipTranslateRegion(region_, dx, dy)); }

bool GdipRegion::TranslateRegionI(int dx, int dy) { return Check(gpf::GdipTranslateRegionI(region_, dx, dy)); }

bool GdipRegion::TransformRegion(const GdipMatrix& matrix)
{
    return Check(gpf::GdipTransformRegion(region_, Native<gp::GpMatrix>(matrix)));
}

int GdipRegion::GetRegionDataSize() const
{
    UINT size = 0;
    // A failed query also yields 0, the same as a region whose data size is 0.
    return Check(gpf::GdipGetRegionDataSize(region_, &size)) ? static_cast<int>(size) : 0;
}

std::string GdipRegion::GetRegionData(int bufferSize) const
{
    int sizeWritten = 0;
    return GetRegionData(bufferSize, sizeWritten);
}

std::string GdipRegion::GetRegionData(int bufferSize, int& sizeWritten) const
{
    // A negative buffer size gives an empty buffer, which is passed as a null pointer with size 0.
    std::string data(std::max(bufferSize, 0), '\0');
    UINT written = 0;
    // On failure the buffer keeps its requested length but is zero-filled, and sizeWritten keeps
    // whatever value the caller put in it.
    if (Check(gpf::GdipGetRegionData(region_, data.empty() ? nullptr : reinterpret_cast<BYTE*>(&data[0]),
                                     static_cast<UINT>(data.size()), &written)))
        sizeWritten = static_cast<int>(written);
    else
        std::fill(data.begin(), data.end(), '\0');
    return data;
}

int GdipRegion::GetRegionScansCount(const GdipMatrix& matrix) const
{
    UINT count = 0;
    return Check(gpf::GdipGetRegionScansCount(region_, &count, Native<gp::GpMatrix>(matrix))) ? static_cast<int>(count)
                                                                                               : 0;
}

int GdipRegion::GetRegionScans(const GdipMatrix& matrix, std::vector<RectF>& rects) const
{
    UINT count = 0;
    // The count is asked for with the same matrix as the scans, because the scans depend on that
    // matrix.
    if (!Check(gpf::GdipGetRegionScansCount(region_, &count, Native<gp::GpMatrix>(matrix))))
        return 0;
    std::vector<RectF> scans(count);
    // written goes in as the buffer's capacity and comes back as the number of rectangles filled.
    INT written = static_cast<INT>(count);
    Check(gpf::GdipGetRegionScans(region_, Block(scans), &written, Native<gp::GpMatrix>(matrix)));
    // written is clamped to 0..count before the resize, so the list never grows past what was
    // allocated. For example, count 4 with written 3 keeps 3 rectangles.
    scans.resize(std::clamp<INT>(written, 0, static_cast<INT>(count)));
    // rects is replaced only once the count query has succeeded; when that query fails, rects
    // keeps its previous contents and 0 is returned.
    rects = std::move(scans);
    return static_cast<int>(rects.size());
}

int GdipRegion::GetRegionScansI(const GdipMatrix& matrix, std::vector<Rect>& rects) const
{
    UINT count = 0;
    if (!Check(gpf::GdipGetRegionScansCount(region_, &count, Native<gp::GpMatrix>(matrix))))
        return 0;
    std::vector<Rect> scans(count);
    INT written = static_cast<INT>(count);
    // Same steps as the float version: the capacity goes in through written, and the reported
    // number is clamped to 0..count.
    Check(gpf::GdipGetRegionScansI(region_, Block(scans), &written, Native<gp::GpMatrix>(matrix)));
    scans.resize(std::clamp<INT>(written, 0, static_cast<INT>(count)));
    rects = std::move(scans);
    return static_cast<int>(rects.size());
}
