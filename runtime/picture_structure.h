#pragma once
// A look at picture bytes before the platform's decoder gets them. The decoder trusts the lengths a
// file gives; a damaged JPEG can make it read past the end of the data and end the program. So a
// JPEG, PNG, GIF or BMP is handed over only when its outline holds together: the markers, blocks and
// chunks lie inside the bytes in a valid order, their lengths fit, and the picture reaches its end
// marker. Pixel data itself is not checked. Bytes of any other kind (TIFF, EMF, WMF, ...) are held
// back: the program neither ships nor makes such pictures.
// What decoding a picture costs is bounded too, as its outline tells it: the decoder allocates its whole
// pixel buffer from the sides before it reads a pixel (a 1.5 KB file can claim 65000 x 65000), and it
// walks every block of a JPEG once for each of its scans, however little a scan holds (a 113 KB file
// can hold 10,000 scans).
#include <cstddef>
#include <cstdint>
#include <string>

// The most pixels a picture may claim; the program's pictures are screen-sized, a parent's photo some
// 50 M pixels.
inline constexpr uint64_t kPictureMostPixels = 64ull * 1024 * 1024;
// The most bytes its decoded pixels may take (64 M pixels of four bytes; a PNG of 16-bit channels
// decodes to six or eight bytes a pixel).
inline constexpr uint64_t kPictureMostDecodedBytes = 256ull * 1024 * 1024;
// The most scans of a JPEG: a progressive JPEG of the usual encoders has about ten.
inline constexpr uint32_t kJpegMostScans = 100;
// The most images of a GIF: the decoder reads every frame of an animation as it opens it, at a cost for
// each however small it is (a GIF of 100,000 frames of one pixel, 2.3 MB, held it for over a minute); an
// animation a parent would use has tens or a few hundred frames (one of a thousand took a tenth of a
// second).
inline constexpr uint32_t kGifMostFrames = 500;
// The most decoding work, in pixels walked (a picture's pixels once for each scan): a photo of 64 M
// pixels in 16 scans. A walk of a million pixels takes about a millisecond.
inline constexpr uint64_t kPictureMostWork = kPictureMostPixels * 16;
// A pass costs as much as a walk of this many pixels however small the picture: a GIF's frame of one
// pixel took the decoder about a tenth of a millisecond under Wine.
inline constexpr uint64_t kPassLeastWork = 64 * 1024;
// The largest picture file read at all: the program's pictures are a few hundred kilobytes.
inline constexpr size_t kPictureMostBytes = 16u * 1024 * 1024;

enum class PictureKind { Other, Jpeg, Png, Gif, Bmp, Ico };

// The kind the leading bytes announce.
PictureKind PictureKindOf(const std::string& bytes);

// True when the bytes can go to the decoder: not empty, no larger than kPictureMostBytes, of one of
// the checked kinds, and an outline that holds together within the bounds above.
bool PictureOutlineSound(const std::string& bytes);

// What decoding a picture costs, as its outline claims it (of several images, the largest).
struct PictureSides {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t scans = 1;          // the passes over the pixels: a JPEG's scans, a GIF's frames
    uint32_t bytesPerPixel = 4;  // of the decoded form
    uint64_t Pixels() const { return static_cast<uint64_t>(width) * height; }
    uint64_t DecodedBytes() const { return Pixels() * bytesPerPixel; }
    uint64_t Work() const { return (Pixels() > kPassLeastWork ? Pixels() : kPassLeastWork) * scans; }
};
// The same check, giving the costs of a sound picture (zero sides otherwise).
bool PictureOutlineSound(const std::string& bytes, PictureSides& sides);
