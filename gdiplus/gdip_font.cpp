/*
 * Wraps GDI+ font collections, font families and fonts around the flat API, each wrapper holding
 * one native pointer that SetClassHandle sets. The public Create methods first release what the
 * wrapper holds, then ask GDI+ for a new object and hand it over with TakeCreated. Families read
 * from a collection are cloned, so each wrapper owns its copy. Fonts made from a name go through a
 * temporary family that is deleted as soon as the font exists. Lookups that use the installed
 * fonts run ListInstalledFamilies first, and numeric getters turn a failed status into 0.
 */
#include "gdiplus/gdip_font.h"

#include "gdiplus/gdip_internal.h"
#include "gdiplus/installed_families.h"

using namespace gdipx;

// --- font collection --------------------------------------------------------------------------------

void GdipFontCollection::SetClassHandle(void* handle)
{
    // Only stores the pointer; a collection's ReleaseHeld does nothing, so a collection wrapper
    // never deletes what it points at.
    collection_ = static_cast<gp::GpFontCollection*>(handle);
}

int GdipFontCollection::GetFontCollectionFamilyCount() const
{
    INT count = 0;
    // A failed call gives 0, the same as an empty collection.
    return Check(gpf::GdipGetFontCollectionFamilyCount(collection_, &count)) ? count : 0;
}

int GdipFontCollection::GetFontFamilyList(int count, std::vector<GdipFontFamily>& families) const
{
    // Checked before the array is touched, so a bad count leaves families as it was.
    if (count < 1) {
        StoreStatus(gp::InvalidParameter);
        return 0;
    }
    families.clear();
    // Every slot starts as an empty wrapper; if the native call below fails, the array stays as
    // count empty wrappers and the result is 0.
    families.resize(count);
    std::vector<gp::GpFontFamily*> handles(count, nullptr);
    INT found = 0;
    if (!Check(gpf::GdipGetFontCollectionFamilyList(collection_, count, handles.data(), &found)))
        return 0;
    // The collection keeps its own families: each wrapper gets a copy it may release.
    const int listed = found < count ? found : count;
    for (int i = 0; i < listed; ++i) {
        gp::GpFontFamily* copy = nullptr;
        // A null handle or a failed clone leaves that one slot empty without failing the whole
        // call.
        if (handles[i] && gpf::GdipCloneFontFamily(handles[i], &copy) == gp::Ok)
            families[i].SetNativeHandle(copy);
    }
    StoreStatus(gp::Ok);
    // The result is found, which also counts a slot whose clone failed.
    return found;
}

// --- font family ------------------------------------------------------------------------------------

GdipFontFamily::GdipFontFamily(GdipFontFamily&& other) noexcept
{
    // The handle moves, leaving other empty, so only one wrapper can delete the family; with move
    // assignment deleted, construction is the only way to transfer one.
    SetNativeHandle(other.GetNativeHandle());
    other.SetNativeHandle(nullptr);
}

void GdipFontFamily::SetClassHandle(void* handle) { family_ = static_cast<gp::GpFontFamily*>(handle); }

bool GdipFontFamily::DeleteFontFamily()
{
    // An empty wrapper returns false without calling GDI+.
    if (!family_)
        return false;
    const gp::Status status = gpf::GdipDeleteFontFamily(family_);
    // The pointer is dropped even when the delete fails, so the wrapper is empty afterwards either
    // way.
    SetNativeHandle(nullptr);
    return Check(status);
}

bool GdipFontFamily::CreateFontFamilyFromName(const std::string& name, const GdipFontCollection& collection, int)
{
    // The third argument is dropped; the text is converted with TextToWideBytes and the wide
    // variant does the work.
    return CreateFontFamilyFromNameW(TextToWideBytes(name), collection);
}

bool GdipFontFamily::CreateFontFamilyFromNameW(const std::string& wideName, const GdipFontCollection& collection)
{
    ReleaseHeld();
    // An empty collection wrapper yields a null native collection, which stands for the installed
    // fonts, and only in that case is ListInstalledFamilies run before the lookup.
    if (!Native<gp::GpFontCollection>(collection))
        ListInstalledFamilies();
    const WideText name = WideFromBytes(wideName);
    gp::GpFontFamily* family = nullptr;
    return TakeCreated(
        gpf::GdipCreateFontFamilyFromName(name.Units(), Native<gp::GpFontCollection>(collection), &family), family);
}

bool GdipFontFamily::GetGenericFontFamilySansSerif()
{
    // The held family is released first, as in every generic getter, so the earlier family is gone
    // even if the lookup fails.
    ReleaseHeld();
    ListInstalledFamilies();
    gp::GpFontFamily* family = nullptr;
    return TakeCreated(gpf::GdipGetGenericFontFamilySansSerif(&family), family);
}

bool GdipFontFamily::GetGenericFontFamilySerif()
{
    ReleaseHeld();
    ListInstalledFamilies();
    gp::GpFontFamily* family = nullptr;
    return TakeCreated(gpf::GdipGetGenericFontFamilySerif(&family), family);
}

bool GdipFontFamily::GetGenericFontFamilyMonospace()
{
    ReleaseHeld();
    ListInstalledFamilies();
    gp::GpFontFamily* family = nullptr;
    return TakeCreated(gpf::GdipGetGenericFontFamilyMonospace(&family), family);
}

bool GdipFontFamily::CloneFontFamily(GdipFontFamily& target) const
{
    gp::GpFontFamily* copy = nullptr;
    // The clone and its status go to target through GiveTo; this wrapper keeps its own family.
    return GiveTo(target, gpf::GdipCloneFontFamily(family_, &copy), copy);
}

std::string GdipFontFamily::GetFamilyName() const
{
    WCHAR name[LF_FACESIZE + 1] = {};  // one unit more than GDI+ writes, so the text always ends
    // Language 0 asks for the neutral-language name; if the call fails, the zeroed buffer turns
    // into an empty text.
    Check(gpf::GdipGetFamilyName(family_, name, 0));
    return WideToText(name);
}

std::string GdipFontFamily::GetFamilyNameW() const
{
    WCHAR name[LF_FACESIZE] = {};
    Check(gpf::GdipGetFamilyName(family_, name, 0));
    // All 64 bytes of the 32-unit buffer are returned, trailing zeros included: "Arial" gives 10
    // bytes of name followed by 54 zero bytes.
    return std::string(reinterpret_cast<const char*>(name), sizeof name);
}

bool GdipFontFamily::IsStyleAvailable(int style) const
{
    BOOL available = FALSE;
    return Check(gpf::GdipIsStyleAvailable(family_, style, &available)) && available;
}

int GdipFontFamily::GetEmHeight(int style) const
{
    UINT16 value = 0;
    // The 16-bit design-unit value is widened to int, and a failed call gives 0; the three metric
    // getters below work the same way.
    return Check(gpf::GdipGetEmHeight(family_, style, &value)) ? value : 0;
}

int GdipFontFamily::GetCellAscent(int style) const
{
    UINT16 value = 0;
    return Check(gpf::GdipGetCellAscent(family_, style, &value)) ? value : 0;
}

int GdipFontFamily::GetCellDescent(int style) const
{
    UINT16 value = 0;
    return Check(gpf::GdipGetCellDescent(family_, style, &value)) ? value : 0;
}

int GdipFontFamily::GetLineSpacing(int style) const
{
    UINT16 value = 0;
    return Check(gpf::GdipGetLineSpacing(family_, style, &value)) ? value : 0;
}

// --- font -------------------------------------------------------------------------------------------

GdipFont::~GdipFont()
{
    // keep is built before DeleteFont runs and destroyed after it, so it spans the release.
    StatusKeeper keep;
    DeleteFont();
}

void GdipFont::SetClassHandle(void* handle) { font_ = static_cast<gp::GpFont*>(handle); }

bool GdipFont::DeleteFont()
{
    if (!font_)
        return false;
    const gp::Status status = gpf::GdipDeleteFont(font_);
    SetNativeHandle(nullptr);
    return Check(status);
}

bool GdipFont::CreateFont(const GdipFontFamily& family, float emSize, int style, int unit)
{
    ReleaseHeld();
    gp::GpFont* font = nullptr;
    // The family wrapper is only read here and keeps its family.
    return TakeCreated(gpf::GdipCreateFont(Native<gp::GpFontFamily>(family), emSize, style, En(unit), &font), font);
}

bool GdipFont::CreateFromFamily(GdipFontFamily& family, float emSize, int style, int unit)
{
    // The font keeps what it needs of the family, which is released at once.
    gp::GpFont* font = nullptr;
    const gp::Status status = gpf::GdipCreateFont(Native<gp::GpFontFamily>(family), emSize, style, En(unit), &font);
    // Deleted whatever the create status, and before TakeCreated, so the temporary family never
    // outlives this call; for an empty family, as after an unknown name, the delete does nothing
    // and returns false.
    family.DeleteFontFamily();
    return TakeCreated(status, font);
}

bool GdipFont::CreateDefaultGuiFont()
{
    ReleaseHeld();
    ListInstalledFamilies();
    LOGFONTA logfont = {};
    // If the stock font cannot be read, the call fails with the wrapper already emptied by
    // ReleaseHeld.
    if (GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof logfont, &logfont) == 0)
        return false;
    HDC screen = ::GetDC(nullptr);
    gp::GpFont* font = nullptr;
    // The screen DC is needed only while the font is created and is released before the result is
    // taken.
    const gp::Status status = gpf::GdipCreateFontFromLogfontA(screen, &logfont, &font);
    ::ReleaseDC(nullptr, screen);
    return TakeCreated(status, font);
}

bool GdipFont::CreateFontFromName(const std::string& familyName, float emSize, int style, int unit)
{
    return CreateFontFromNameW(TextToWideBytes(familyName), emSize, style, unit);
}

bool GdipFont::CreateFontFromNameW(const std::string& wideFamilyName, float emSize, int style, int unit)
{
    ReleaseHeld();
    GdipFontFamily family;
    // Its result is not checked: an unknown name leaves family empty, and GdipCreateFont with a
    // null family then fails inside CreateFromFamily.
    family.CreateFontFamilyFromNameW(wideFamilyName);
    return CreateFromFamily(family, emSize, style, unit);
}

bool GdipFont::CreateFontFromDC(HDC dc)
{
    ReleaseHeld();
    ListInstalledFamilies();
    gp::GpFont* font = nullptr;
    return TakeCreated(gpf::GdipCreateFontFromDC(dc, &font), font);
}

bool GdipFont::CreateFontFromDCAndHFont(HDC dc, HFONT hfont)
{
    ReleaseHeld();
    ListInstalledFamilies();
    gp::GpFont* font = nullptr;
    LOGFONTA logfont = {};
    // GetObjectA returns 0 when it cannot fill the LOGFONTA, which sends the call to the DC's
    // current font instead.
    if (hfont && GetObjectA(hfont, sizeof logfont, &logfont) != 0)
        return TakeCreated(gpf::GdipCreateFontFromLogfontA(dc, &logfont, &font), font);
    return TakeCreated(gpf::GdipCreateFontFromDC(dc, &font), font);
}

bool GdipFont::CreateFontFromLogfontA(HDC dc, const LOGFONTA* logfont)
{
    ReleaseHeld();
    ListInstalledFamilies();
    gp::GpFont* font = nullptr;
    // A null LOGFONT falls back to the DC's current font, as in the W variant.
    if (!logfont)
        return TakeCreated(gpf::GdipCreateFontFromDC(dc, &font), font);
    return TakeCreated(gpf::GdipCreateFontFromLogfontA(dc, logfont, &font), font);
}

bool GdipFont::CreateFontFromLogfontW(HDC dc, const LOGFONTW* logfont)
{
    ReleaseHeld();
    ListInstalledFamilies();
    gp::GpFont* font = nullptr;
    if (!logfont)
        return TakeCreated(gpf::GdipCreateFontFromDC(dc, &font), font);
    return TakeCreated(gpf::GdipCreateFontFromLogfontW(dc, logfont, &font), font);
}

bool GdipFont::CloneFont(GdipFont& target) const
{
    gp::GpFont* copy = nullptr;
    return GiveTo(target, gpf::GdipCloneFont(font_, &copy), copy);
}

bool GdipFont::GetFamily(GdipFontFamily& target) const
{
    gp::GpFontFamily* family = nullptr;
    return GiveTo(target, gpf::GdipGetFamily(font_, &family), family);
}

int GdipFont::GetFontStyle() const
{
    INT style = 0;
    return Check(gpf::GdipGetFontStyle(font_, &style)) ? style : 0;
}

float GdipFont::GetFontSize() const
{
    float size = 0;
    return Check(gpf::GdipGetFontSize(font_, &size)) ? size : 0.0f;
}

int GdipFont::GetFontUnit() const
{
    gp::Unit unit{};
    // The Unit enum comes back as its int value, for example 3 for point; a failed call gives 0,
    // which is also the value of world units.
    return Check(gpf::GdipGetFontUnit(font_, &unit)) ? unit : 0;
}

float GdipFont::GetFontHeight() const
{
    float height = 0;
    // A null graphics makes GDI+ report the line spacing in the font's own unit.
    return Check(gpf::GdipGetFontHeight(font_, nullptr, &height)) ? height : 0.0f;
}

float GdipFont::GetFontHeightGivenDPI(float dpi) const
{
    float height = 0;
    return Check(gpf::GdipGetFontHeightGivenDPI(font_, dpi, &height)) ? height : 0.0f;
}
