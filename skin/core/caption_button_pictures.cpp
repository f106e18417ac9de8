/*
 * Keeps up to 48 decoded pictures for the whole process, found by their encoded bytes, most
 * recently used first, all under one mutex. DecodeSmallPicture returns a kept picture and moves it
 * to the front, or decodes the bytes and puts the result first, dropping the least recently used
 * one past 48. A decoded picture always keeps its bytes, and a 32-bit ARGB picture of at most 256
 * pixels a side also keeps a copy of its pixels, from which DrawDecodedPicture builds its bitmap
 * instead of decoding again. KeepSmallPicture adds a picture decoded elsewhere unless one with the
 * same bytes is already kept.
 */
#include "skin/core/caption_button_pictures.h"

#include <list>
#include <mutex>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_graphics.h"

namespace {

constexpr size_t kKeptPictures = 48;
constexpr int kLargestKeptSide = 256;
constexpr int kLockReadIntoUserBuffer = 1 | 4;  // ImageLockModeRead | ImageLockModeUserInputBuf

std::mutex g_keptMutex;
std::list<std::shared_ptr<const DecodedPicture>> g_kept;  // the most recently used first

std::shared_ptr<const DecodedPicture> Decode(const std::string& bytes)
{
    GdipBitmap bitmap;
    if (!bitmap.CreateBitmapFromStream(bytes))
        return nullptr;
    auto picture = std::make_shared<DecodedPicture>();
    picture->bytes = bytes;
    picture->width = bitmap.GetImageWidth();
    picture->height = bitmap.GetImageHeight();
    if (picture->width <= 0 || picture->height <= 0)
        return nullptr;
    // Other formats and larger pictures keep only their bytes, so argb stays empty and every draw
    // decodes them again.
    if (bitmap.GetImagePixelFormat() != kPixelFormat32bppArgb || picture->width > kLargestKeptSide ||
        picture->height > kLargestKeptSide)
        return picture;
    std::vector<uint32_t> pixels(static_cast<size_t>(picture->width) * picture->height);
    BitmapData data;
    data.width = static_cast<unsigned>(picture->width);
    data.height = static_cast<unsigned>(picture->height);
    // Rows are packed with no padding at four bytes a pixel, so a 16-pixel-wide picture fills
    // 64-byte rows of the vector.
    data.stride = picture->width * 4;
    data.pixelFormat = kPixelFormat32bppArgb;
    data.scan0 = pixels.data();
    // When the lock fails, the picture is still returned with only its bytes and an empty argb.
    if (bitmap.BitmapLockBits(Rect{0, 0, picture->width, picture->height}, kLockReadIntoUserBuffer,
                              kPixelFormat32bppArgb, data)) {
        bitmap.BitmapUnlockBits(data);
        picture->argb = std::move(pixels);
    }
    return picture;
}

}  // namespace

std::shared_ptr<const DecodedPicture> DecodeSmallPicture(const std::string& bytes)
{
    // Empty bytes are neither decoded nor kept.
    if (bytes.empty())
        return nullptr;
    {
        std::lock_guard<std::mutex> lock(g_keptMutex);
        // A linear search that compares whole byte strings; a hit is spliced to the front without
        // copying.
        for (auto kept = g_kept.begin(); kept != g_kept.end(); ++kept) {
            if ((*kept)->bytes == bytes) {
                g_kept.splice(g_kept.begin(), g_kept, kept);
                return *kept;
            }
        }
    }
    // Decoding runs without the lock, so other threads can look up pictures meanwhile; the lock is
    // taken again only to insert the result.
    std::shared_ptr<const DecodedPicture> picture = Decode(bytes);
    if (!picture)
        return nullptr;
    std::lock_guard<std::mutex> lock(g_keptMutex);
    g_kept.push_front(picture);
    if (g_kept.size() > kKeptPictures)
        g_kept.pop_back();
    return picture;
}

bool IsSmallPictureKept(const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(g_keptMutex);
    for (const auto& kept : g_kept) {
        if (kept->bytes == bytes)
            return true;
    }
    return false;
}

std::vector<std::shared_ptr<const DecodedPicture>> KeptSmallPictures()
{
    std::lock_guard<std::mutex> lock(g_keptMutex);
    return {g_kept.begin(), g_kept.end()};
}

void KeepSmallPicture(std::shared_ptr<const DecodedPicture> picture)
{
    if (!picture)
        return;
    std::lock_guard<std::mutex> lock(g_keptMutex);
    // When a picture with the same bytes is already kept, it stays where it is, is not moved to
    // the front, and the new one is dropped.
    for (const auto& kept : g_kept)
        if (kept->bytes == picture->bytes)
            return;
    g_kept.push_front(std::move(picture));
    if (g_kept.size() > kKeptPictures)
        g_kept.pop_back();
}

bool DrawDecodedPicture(GdipGraphics& graphics, const DecodedPicture& picture, float x, float y, float width,
                        float height)
{
    GdipBitmap bitmap;
    const bool ready =
        picture.argb.empty()
            ? bitmap.CreateBitmapFromStream(picture.bytes)
            : bitmap.CreateBitmapFromScan0(picture.width, picture.height, picture.width * 4, kPixelFormat32bppArgb,
                                           const_cast<uint32_t*>(picture.argb.data()));
    // False when neither the pixels nor the bytes yield a bitmap, or when the draw fails.
    return ready && graphics.DrawImageRectRect(bitmap, x, y, width, height);
}
