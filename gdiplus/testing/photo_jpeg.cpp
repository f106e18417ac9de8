/*
 * Encodes a synthetic photo as JPEG through the GDI+ bitmap wrapper. EncodedPhoto fills a padded
 * three-bytes-per-pixel buffer from the PhotoColourAt gradient. When grain is set, it moves every
 * channel by a random offset from a fixed-seed xorshift generator, so each run gives the same
 * bytes. The buffer is then saved as JPEG. Both public makers share EncodedPhoto and differ only
 * in the grain amplitude.
 */
#include "gdiplus/testing/photo_jpeg.h"

#include <vector>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_types.h"

namespace {

constexpr int kPixelFormat24bppRgb = 0x21808;

}  // namespace

uint32_t PhotoColourAt(int width, int height, int x, int y)
{
    // The products are 64-bit so they cannot overflow for wide images. For x = 4000 of 8000, red
    // is 130 and blue is 125. Red spans 40 to 219, green 60 to 179, and blue falls from 200 to 51.
    const uint32_t red = static_cast<uint32_t>(40 + 180LL * x / width);
    const uint32_t green = static_cast<uint32_t>(60 + 120LL * y / height);
    const uint32_t blue = static_cast<uint32_t>(200 - 150LL * x / width);
    return red << 16 | green << 8 | blue;
}

namespace {

std::string EncodedPhoto(int width, int height, int grain)
{
    // Rows are padded to a multiple of 4 bytes; a width of 5 takes 15 bytes, padded to 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    std::vector<unsigned char> pixels(static_cast<size_t>(stride) * static_cast<size_t>(height));
    uint32_t random = 2463534242u;
    for (int y = 0; y < height; ++y) {
        unsigned char* row = &pixels[static_cast<size_t>(y) * static_cast<size_t>(stride)];
        for (int x = 0; x < width; ++x) {
            const uint32_t colour = PhotoColourAt(width, height, x, y);
            for (int channel = 0; channel < 3; ++channel) {
                // Channel 0 takes the low byte, so each pixel is stored as blue, green, red.
                int value = static_cast<int>(colour >> (8 * channel) & 0xFF);
                if (grain) {
                    random ^= random << 13;
                    random ^= random >> 17;
                    random ^= random << 5;
                    // The offset lies within plus or minus grain, and the sum is clamped to 0..255
                    // below.
                    value += static_cast<int>(random % (2 * grain + 1)) - grain;
                }
                row[3 * x + channel] = static_cast<unsigned char>(value < 0 ? 0 : value > 255 ? 255 : value);
            }
        }
    }
    GdipBitmap bitmap;
    // An empty text on failure, as the header promises.
    if (!bitmap.CreateBitmapFromScan0(width, height, stride, kPixelFormat24bppRgb, pixels.data()))
        return {};
    return bitmap.SaveImageToStream(kImageFormatJpeg);
}

}  // namespace

std::string PhotoJpeg(int width, int height)
{
    return EncodedPhoto(width, height, 0);
}

std::string GrainyPhotoJpeg(int width, int height)
{
    return EncodedPhoto(width, height, 24);
}
