// Picture bytes (runtime/picture_structure.h, runtime/jpeg_eighth.h): any bytes, whose outline is
// checked; a JPEG whose outline holds is decoded at an eighth of its sides. The check says a sound
// picture's costs within the bounds; the decoder reads nothing past the bytes (the sanitizers watch),
// ends, and gives a picture of the frame's sides over 8 or none, with every pixel opaque.
#include "fuzz_support.h"
#include "runtime/jpeg_eighth.h"
#include "runtime/picture_structure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    PictureSides sides;
    const bool sound = PictureOutlineSound(bytes, sides);
    FUZZ_CHECK(sound == PictureOutlineSound(bytes));
    if (!sound) {
        FUZZ_CHECK(sides.Pixels() == 0);
        return 0;
    }
    FUZZ_CHECK(sides.Pixels() > 0 && sides.Pixels() <= kPictureMostPixels);
    FUZZ_CHECK(sides.DecodedBytes() <= kPictureMostDecodedBytes && sides.Work() <= kPictureMostWork);
    if (PictureKindOf(bytes) == PictureKind::Gif)
        FUZZ_CHECK(sides.scans >= 1 && sides.scans <= kGifMostFrames);
    if (PictureKindOf(bytes) != PictureKind::Jpeg || sides.Pixels() > 4096u * 4096u)
        return 0;
    EighthPicture picture;
    const EighthOutcome outcome = DecodeJpegEighth(bytes, picture);
    if (outcome != EighthOutcome::Decoded) {
        FUZZ_CHECK(picture.pixels.empty());
        return 0;
    }
    FUZZ_CHECK(picture.width == (sides.width + 7) / 8 && picture.height == (sides.height + 7) / 8);
    FUZZ_CHECK(picture.pixels.size() == static_cast<size_t>(picture.width) * picture.height);
    for (uint32_t pixel : picture.pixels)
        FUZZ_CHECK(pixel >> 24 == 0xFF);
    return 0;
}
