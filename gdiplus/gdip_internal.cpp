#include "gdiplus/gdip_internal.h"

namespace gdipx {

bool Check(gp::Status status)
{
    StoreStatus(static_cast<int>(status));
    return status == gp::Ok;
}

WideText::WideText(std::string bytes) : bytes_(std::move(bytes))
{
    // Whole units plus a guaranteed zero unit, whatever the caller's bytes held.
    bytes_.resize(bytes_.size() / 2 * 2);
    bytes_.append(2, '\0');
    const WCHAR* units = Units();
    while (units[length_] != 0)
        ++length_;
}

WideText WideFromText(const std::string& text) { return WideText(TextToWideBytes(text)); }
WideText WideFromBytes(const std::string& wideBytes) { return WideText(wideBytes); }

}  // namespace gdipx
