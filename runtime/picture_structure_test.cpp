// The outline check of picture bytes: whole pictures of each kind pass, damaged ones (cut short,
// lengths past the end, no end marker, the header of a JPEG followed by noise) are held back, and so
// are bytes of any other kind.
#include "runtime/picture_structure.h"

#include <gtest/gtest.h>

#include "runtime/testing/hostile_pictures.h"

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Two bytes, the high one first: Be16(0x1234) gives 12 34. The char casts drop any bits above the
// low sixteen.
std::string Be16(unsigned v)
{
    return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
}
// Four bytes, high first, built from two halves: Be32(8) gives 00 00 00 08, the form of PNG
// lengths and sides.
std::string Be32(uint32_t v)
{
    return Be16(v >> 16) + Be16(v & 0xFFFF);
}
// Two bytes, the low one first, the order of GIF, BMP and icon fields.
std::string Le16(unsigned v)
{
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
std::string Le32(uint32_t v)
{
    return Le16(v & 0xFFFF) + Le16(v >> 16);
}
// A JPEG segment: FF, the marker, then a big-endian length that counts its own two bytes and the
// body but not the marker. A 14-byte body gives FF E0 00 10.
std::string Segment(unsigned marker, const std::string& body)
{
    return std::string("\xFF") + static_cast<char>(marker) + Be16(static_cast<unsigned>(body.size() + 2)) + body;
}

// A baseline JPEG outline: JFIF header, a quantisation table, a 16 x 8 three-component frame, one
// Huffman table, a scan whose data holds a stuffed byte and a restart marker, the end marker.
std::string Jpeg()
{
    std::string jpeg = "\xFF\xD8";
    // The body is 14 bytes, so its length field reads 16; the explicit size keeps the embedded
    // zero bytes.
    jpeg += Segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
    // Table 0 of 8-bit precision: one byte of table number plus 64 entries.
    jpeg += Segment(0xDB, std::string(1, '\0') + std::string(64, '\x01'));
    // Frame body: precision 8, then the height (8) before the width (16), then three components,
    // each of id, sampling and table. The tests reach these fields from the FF C0 marker: frame+5
    // is the height, frame+7 the width and frame+9 the component count.
    jpeg += Segment(0xC0, std::string("\x08", 1) + Be16(8) + Be16(16) + std::string("\x03\x01\x22\x00\x02\x11\x00\x03\x11\x00", 10));
    std::string huffman(1, '\0');
    // The sixteen code-length counts sum to 12 (1+5+1+1+1+1+1+1), matching the twelve symbols
    // appended next.
    huffman += std::string("\x00\x01\x05\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00", 16);
    huffman += std::string(12, '\x03');
    jpeg += Segment(0xC4, huffman);
    // Three components, each with its table selector, then spectral start 0, end 63 and
    // approximation 0.
    jpeg += Segment(0xDA, std::string("\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 10));
    // Entropy data: FF 00 stands for a data byte FF, and FF D0 is a restart marker. A check must
    // pass over both and stop only at FF D9.
    jpeg += std::string("\x12\x34\xFF\x00\x56\xFF\xD0\x78", 8);
    jpeg += "\xFF\xD9";
    return jpeg;
}

std::string PngChunk(const char* type, const std::string& body)
{
    // The CRC is always written as zero; these chunks pass the check, so it does not read the CRC.
    return Be32(static_cast<uint32_t>(body.size())) + type + body + Be32(0);
}

std::string Png(int colourType = 6)
{
    // Thirteen header bytes: width 4, height 3, depth 8, the colour type, then zero compression,
    // filter and interlace. After the 8-byte signature and the chunk head, the width sits at byte
    // 16, the height at 20, the depth at 24 and the colour type at 25, and the chunk ends at byte
    // 33; the damaged cases write at these offsets.
    std::string header = Be32(4) + Be32(3) + static_cast<char>(8) + static_cast<char>(colourType) + std::string(3, '\0');
    std::string png = "\x89PNG\r\n\x1A\n";
    png += PngChunk("IHDR", header);
    if (colourType == 3)
        png += PngChunk("PLTE", std::string(6, '\x7F'));
    png += PngChunk("IDAT", "compressed");
    png += PngChunk("IEND", "");
    return png;
}

std::string Gif()
{
    // A 2 x 2 screen. The flag 0x80 with size field 0 announces a global table of two colours, six
    // bytes, so the blocks after it start at byte 19.
    std::string gif = "GIF89a" + Le16(2) + Le16(2) + std::string("\x80\x00\x00", 3) + std::string(6, '\x10');
    gif += std::string("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);  // a graphic control extension
    // The image descriptor: left and top 0, width and height 2 (from image+5), and no local table.
    gif += "\x2C" + Le16(0) + Le16(0) + Le16(2) + Le16(2) + std::string(1, '\0');
    // These bytes end six from the end of the file: gif.size() - 5 is the sub-block length that
    // the damaged cases overwrite.
    gif += std::string("\x02\x02\x44\x01\x00", 5);  // code size 2, one sub-block, terminator
    gif += "\x3B";
    return gif;
}

std::string Bmp(int bits = 24, uint32_t coloursUsed = 0)
{
    const int width = 3;
    const int height = 2;
    // Rows pad to a multiple of four bytes: 3 pixels of 24 bits take 9 bytes, rounded to 12; of 8
    // bits, 3 bytes rounded to 4.
    const uint32_t row = (width * bits + 31) / 32 * 4;
    // Depths of 8 bits or fewer carry a palette of four bytes an entry: coloursUsed entries, or 1
    // << bits when it is zero (256 entries, 1024 bytes, for 8 bits).
    const uint32_t palette = bits <= 8 ? (coloursUsed ? coloursUsed : 1u << bits) * 4 : 0;
    const uint32_t offset = 14 + 40 + palette;
    // File header: "BM", the file's size, a reserved zero, then at byte 10 the offset of the
    // pixels.
    std::string bmp = "BM" + Le32(offset + row * height) + Le32(0) + Le32(offset);
    // The 40-byte info header starts at byte 14: width at 18, height at 22, planes at 26, bits at
    // 28, compression at 30 and colours used at 46.
    bmp += Le32(40) + Le32(width) + Le32(height) + Le16(1) + Le16(bits) + Le32(0) + Le32(row * height) + Le32(0) +
           Le32(0) + Le32(coloursUsed) + Le32(0);
    bmp += std::string(palette, '\x20') + std::string(row * height, '\x40');
    return bmp;
}

std::string Replace(std::string bytes, size_t at, const std::string& with)
{
    // Overwrites in place as many bytes as with holds, so the length never changes.
    return bytes.replace(at, with.size(), with);
}

// An icon file holding one image: a PNG, or a 16 x 16 bitmap of 32-bit pixels and its mask.
std::string Icon(const std::string& image)
{
    // A 6-byte directory of one entry, then a 16-byte entry: width and height bytes of 16, planes
    // 1, 32 bits, the image's size, and offset 22, where the image begins.
    return Le16(0) + Le16(1) + Le16(1) + std::string("\x10\x10\0\0", 4) + Le16(1) + Le16(32) +
           Le32(static_cast<uint32_t>(image.size())) + Le32(22) + image;
}
// The height counts the colour rows and the mask together, so 32 stands for 16 rows. The icon case
// expects 16 x 16, and 60000 x 120000 means 60000 x 60000.
std::string IconBitmap(int32_t width = 16, int32_t height = 32)
{
    // Sixteen zero bytes end the 40-byte header. The pixels take 16 x 16 x 4 bytes and the mask
    // 64: one bit a pixel, in rows padded to four bytes.
    return Le32(40) + Le32(static_cast<uint32_t>(width)) + Le32(static_cast<uint32_t>(height)) + Le16(1) + Le16(32) +
           Le32(0) + Le32(16 * 16 * 4 + 64) + std::string(16, '\0') + std::string(16 * 16 * 4 + 64, '\x55');
}

// The giant-frame JPEG: a whole outline of 1.5 KB whose frame claims 65000 x 65000 pixels; the
// decoder would take 16 GB for it before reading a pixel.
std::string GiantFrameJpeg()
{
    std::string jpeg = Jpeg();
    const size_t frame = jpeg.find("\xFF\xC0");
    // frame+5 is the height and frame+7 the width.
    jpeg.replace(frame + 5, 4, Be16(65000) + Be16(65000));
    // Inserted after the start marker, once the frame's offset is found. The 1400 bytes bring the
    // file to about 1.5 KB, under the 1600 that the size test asserts.
    jpeg.insert(2, Segment(0xFE, std::string(1400, 'c')));  // a comment, for the size of the file found
    return jpeg;
}

// The JPEG header the damaged skin thumbnails start with, followed by noise.
std::string JpegHeaderAndNoise(unsigned seed, size_t count)
{
    // A fixed seed gives the same noise on each run, so a failing seed can be replayed.
    std::mt19937 random(seed);
    // Start marker, an APP0 of length 16, and "JFIF" with its zero: five of the fourteen body
    // bytes the length claims. The noise supplies the rest, so a count under nine leaves the
    // segment cut short.
    std::string bytes("\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00", 11);
    for (size_t i = 0; i < count; ++i)
        bytes += static_cast<char>(random() & 0xFF);
    return bytes;
}

TEST(PictureStructureTest, WholePicturesOfEachKindPassWithTheSidesTheyClaim)
{
    const struct {
        const char* name;
        std::string bytes;
        PictureKind kind;
        uint32_t width, height;
    } cases[] = {
        {"jpeg", Jpeg(), PictureKind::Jpeg, 16, 8},
        {"jpeg with trailing bytes", Jpeg() + "tail", PictureKind::Jpeg, 16, 8},
        {"png rgba", Png(), PictureKind::Png, 4, 3},
        {"png with palette", Png(3), PictureKind::Png, 4, 3},
        {"gif", Gif(), PictureKind::Gif, 2, 2},
        {"bmp 24-bit", Bmp(), PictureKind::Bmp, 3, 2},
        {"bmp 8-bit, 16 colours used", Bmp(8, 16), PictureKind::Bmp, 3, 2},
        {"an icon of a bitmap", Icon(IconBitmap()), PictureKind::Ico, 16, 16},
        {"an icon of a png", Icon(Png()), PictureKind::Ico, 4, 3},
        {"jpeg of 8192 x 8192", Replace(Jpeg(), Jpeg().find("\xFF\xC0") + 5, Be16(8192) + Be16(8192)), PictureKind::Jpeg,
         8192, 8192},
        {"jpeg of 8000 x 6000", Replace(Jpeg(), Jpeg().find("\xFF\xC0") + 5, Be16(6000) + Be16(8000)), PictureKind::Jpeg,
         8000, 6000},
    };
    // 8192 x 8192 is exactly kPictureMostPixels (64 M) and passes; 8000 x 6000 is 48 M. Each case
    // is checked in both the plain form and the form that gives sides.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PictureKindOf(c.bytes), c.kind);
        EXPECT_TRUE(PictureOutlineSound(c.bytes));
        PictureSides sides;
        EXPECT_TRUE(PictureOutlineSound(c.bytes, sides));
        EXPECT_EQ(sides.width, c.width);
        EXPECT_EQ(sides.height, c.height);
    }
    // Width and height start at 7, so the check must reset them; failing, it leaves zero sides.
    PictureSides sides{7, 7};
    EXPECT_FALSE(PictureOutlineSound(GiantFrameJpeg(), sides));
    EXPECT_EQ(sides.Pixels(), 0u) << "a picture held back claims nothing";
}

TEST(PictureStructureTest, DamagedPicturesAreHeldBack)
{
    const std::string jpeg = Jpeg();
    // The frame and scan markers; the damaged cases below cut or overwrite bytes relative to them.
    const size_t frame = jpeg.find("\xFF\xC0");
    const size_t scan = jpeg.find("\xFF\xDA");
    const std::string png = Png();
    const std::string bmp = Bmp();
    const std::string gif = Gif();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"jpeg cut before its end marker", jpeg.substr(0, jpeg.size() - 2)},
        {"jpeg cut inside the scan header", jpeg.substr(0, scan + 6)},
        {"jpeg cut inside a segment", jpeg.substr(0, frame + 9)},
        {"jpeg segment length past the end", Replace(jpeg, 4, Be16(0xFFF0))},
        {"jpeg segment length below 2", Replace(jpeg, 4, Be16(1))},
        {"jpeg frame of 5 components", Replace(jpeg, frame + 9, "\x05")},
        {"jpeg frame of width 0", Replace(jpeg, frame + 7, Be16(0))},
        {"jpeg scan before any frame", std::string("\xFF\xD8", 2) + jpeg.substr(scan)},
        {"jpeg without a scan", jpeg.substr(0, scan) + "\xFF\xD9"},
        {"jpeg header and noise", JpegHeaderAndNoise(1, 3000)},
        {"png cut short", png.substr(0, png.size() - 5)},
        {"png chunk length past the end", Replace(png, 33, Be32(0x10000))},
        {"png without its header first", "\x89PNG\r\n\x1A\n" + png.substr(33)},
        {"png without image data", png.substr(0, 33) + PngChunk("IEND", "")},
        {"png palette picture without a palette", Replace(png, 8 + 8 + 9, "\x03")},
        {"png of depth 3", Replace(png, 8 + 8 + 8, "\x03")},
        {"gif without its trailer", gif.substr(0, gif.size() - 1)},
        {"gif sub-block past the end", Replace(gif, gif.size() - 5, "\x40")},
        {"gif of an unknown block", Replace(gif, gif.size() - 1, "\x99")},
        {"gif without images", gif.substr(0, 13 + 6) + "\x3B"},
        {"bmp rows past the end", bmp.substr(0, bmp.size() - 1)},
        {"bmp pixels past the end", Replace(bmp, 10, Le32(0x7FFFFFF0))},
        {"bmp of 7 bits", Replace(bmp, 28, Le16(7))},
        {"bmp palette longer than its depth", Bmp(4, 17)},
        {"bmp header longer than the bytes", Replace(bmp, 14, Le32(124))},
        {"icon of no images", Le16(0) + Le16(1) + Le16(0)},
        {"icon image past the end", Icon(IconBitmap()).substr(0, 100)},
        {"icon of a damaged png", Icon(png.substr(0, png.size() - 5))},
    };
    // Every case must fail, the empty string included.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(PictureOutlineSound(c.bytes));
    }
}

// Pictures of the kinds the check does not know, whose outlines nothing looks at, and bytes of no
// kind at all.
TEST(PictureStructureTest, PicturesOfOtherKindsAreHeldBack)
{
    // A well-formed one-entry directory with a zero next offset, so only the kind can hold these
    // bytes back.
    const std::string tiffDirectory = Le16(1) + Le16(256) + Le16(3) + Le32(1) + Le32(16) + Le32(0);
    const std::string emfHeader = Le32(1) + Le32(108) + std::string(32, '\0') + " EMF" + std::string(64, '\0');
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"tiff, little-endian", "II*" + std::string(1, '\0') + Le32(8) + tiffDirectory},
        {"tiff, big-endian", std::string("MM\0*", 4) + Be32(8) + std::string(18, '\0')},
        {"emf", emfHeader},
        {"placeable wmf", std::string("\xD7\xCD\xC6\x9A", 4) + std::string(40, '\0')},
        {"wmf", Le16(1) + Le16(9) + Le16(0x300) + std::string(40, '\0')},
        {"bytes of no known kind", std::string("\0\0\x07\0", 4) + std::string(40, 'x')},
        {"text", "not a picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each of these must come out as Other, and none may pass.
        EXPECT_EQ(PictureKindOf(c.bytes), PictureKind::Other);
        EXPECT_FALSE(PictureOutlineSound(c.bytes));
    }
}

// Sound outlines whose sides would make the decoder allocate more than the cap, and a file too large
// to read at all.
TEST(PictureStructureTest, PicturesOfImpossibleSizeAreHeldBack)
{
    const std::string jpeg = Jpeg();
    const size_t frame = jpeg.find("\xFF\xC0");
    const std::string png = Png();
    const std::string gif = Gif();
    const size_t image = gif.find('\x2C');
    // Bmp(8) with compression 1 written at byte 30 and sides of 60000 x 60000 at byte 18: 3.6 G
    // pixels.
    const std::string rle = Replace(Replace(Bmp(8), 30, Le32(1)), 18, Le32(60000) + Le32(60000));
    const std::string giant = GiantFrameJpeg();
    // Under 1600 bytes, so the case shows a small file held back on its claimed sides alone.
    ASSERT_LT(giant.size(), 1600u);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"jpeg frame of 65000 x 65000", giant},
        {"jpeg frame of 8193 x 8193", Replace(jpeg, frame + 5, Be16(8193) + Be16(8193))},
        {"jpeg frame of height 0", Replace(jpeg, frame + 5, Be16(0))},
        {"png of 100000 x 100000", Replace(png, 16, Be32(100000) + Be32(100000))},
        {"gif screen of 65535 x 65535", Replace(gif, 6, Le16(65535) + Le16(65535))},
        {"gif image of 65535 x 65535", Replace(gif, image + 5, Le16(65535) + Le16(65535))},
        {"bmp run-length rows of 60000 x 60000", rle},
        {"icon of a png of 100000 x 100000", Icon(Replace(png, 16, Be32(100000) + Be32(100000)))},
        {"icon of a bitmap of 60000 x 120000", Icon(IconBitmap(60000, 120000))},
        {"a file over the size cap", jpeg + std::string(kPictureMostBytes, '\0')},
    };
    // With its own 3 x 2 sides the run-length picture passes, so its case below fails only on the
    // sides written into it.
    EXPECT_TRUE(PictureOutlineSound(Replace(Bmp(8), 30, Le32(1))));  // the run-length picture of sound sides
    // 8193 x 8193 is 67,125,249 pixels, 16,385 over kPictureMostPixels. The last case exceeds
    // kPictureMostBytes by the JPEG's own length.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(PictureOutlineSound(c.bytes));
    }
}

// Decoding costs what the outline promises: a JPEG's scans each walk the whole picture, a GIF's frames are
// each read as it is opened, and a PNG of 16-bit channels decodes to six or eight bytes a pixel. Pictures within the bounds pass with their
// costs; beyond them, however small the file, they are held back.
TEST(PictureStructureTest, PicturesThatWouldCostTooMuchToDecodeAreHeldBack)
{
    const struct {
        const char* name;
        std::string bytes;
        bool sound;
        uint32_t scans, bytesPerPixel;
    } cases[] = {
        {"10,000 empty scans of 1024 x 1024 (130 KB)", ManyScanJpeg(1024, 1024, 10000), false, 0, 0},
        {"1,000 empty scans of 1024 x 1024", ManyScanJpeg(1024, 1024, 1000), false, 0, 0},
        {"one scan more than the bound, of 16 x 16", ManyScanJpeg(16, 16, kJpegMostScans), false, 0, 0},
        {"the most scans, of 16 x 16", ManyScanJpeg(16, 16, kJpegMostScans - 1), true, kJpegMostScans, 4},
        {"ten scans of 1024 x 1024", ManyScanJpeg(1024, 1024, 9), true, 10, 4},
        {"16 scans of 8192 x 8192: the most work", ManyScanJpeg(8192, 8192, 15), true, 16, 4},
        {"17 scans of 8192 x 8192", ManyScanJpeg(8192, 8192, 16), false, 0, 0},
        {"16-bit rgba png of 8192 x 8192 (512 MB decoded)", Rgba16Png(8192, 8192), false, 0, 0},
        {"16-bit rgba png of 4097 x 8192", Rgba16Png(4097, 8192), false, 0, 0},
        {"16-bit rgba png of 4096 x 8192 (256 MB decoded)", Rgba16Png(4096, 8192), true, 1, 8},
        {"16-bit rgba png of 64 x 64", Rgba16Png(64, 64), true, 1, 8},
        {"gif of 600,000 frames of a pixel (13.8 MB)", ManyFrameGif(16, 16, 600000), false, 0, 0},
        {"gif of 100,000 frames of a pixel (2.3 MB)", ManyFrameGif(16, 16, 100000), false, 0, 0},
        {"gif of one frame more than the bound", ManyFrameGif(16, 16, kGifMostFrames + 1), false, 0, 0},
        {"gif of the most frames", ManyFrameGif(16, 16, kGifMostFrames), true, kGifMostFrames, 4},
        {"gif of 40 frames", ManyFrameGif(320, 240, 40), true, 40, 4},
    };
    // The table expects one scan more than the count passed to ManyScanJpeg. 16 scans of 8192 x
    // 8192 are 64 M x 16, exactly kPictureMostWork, and pass; 17 do not. A 16 x 16 picture costs
    // kPassLeastWork a pass, so 100 scans come to 6.5 M. At eight bytes a pixel, 4096 x 8192 is
    // exactly 256 MB and passes. 501 frames of 16 x 16 cost 32.8 M, within the work bound, so only
    // the frame count holds them back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps every case under the size cap, so a rejection comes from the costs and not from
        // the file's size.
        ASSERT_LE(c.bytes.size(), kPictureMostBytes);
        PictureSides sides;
        EXPECT_EQ(PictureOutlineSound(c.bytes, sides), c.sound);
        // A held-back picture leaves scans at its default of one.
        EXPECT_EQ(sides.scans, c.sound ? c.scans : 1u);
        if (c.sound) {
            EXPECT_EQ(sides.bytesPerPixel, c.bytesPerPixel);
            EXPECT_LE(sides.DecodedBytes(), kPictureMostDecodedBytes);
            EXPECT_LE(sides.Work(), kPictureMostWork);
        } else {
            EXPECT_EQ(sides.Pixels(), 0u);
        }
    }
    // A 16-bit grey or colour png without alpha decodes to six bytes a pixel.
    const std::string rgba = Rgba16Png(64, 64);
    PictureSides sides;
    std::string rgb = rgba;
    // Byte 25 is the colour type, as in Png(); 2 is colour without alpha.
    rgb[25] = 2;
    ASSERT_TRUE(PictureOutlineSound(rgb, sides));  // the check reads no CRC
    EXPECT_EQ(sides.bytesPerPixel, 6u);
}

TEST(PictureStructureTest, JpegHeadersWithNoiseNeverPass)
{
    // Each of 500 seeds is tried with 3000 bytes of noise and with seed % 40 bytes, so counts of 0
    // to 39 also cut the header inside or just past its APP0 segment.
    for (unsigned seed = 1; seed <= 500; ++seed) {
        SCOPED_TRACE(seed);
        ASSERT_FALSE(PictureOutlineSound(JpegHeaderAndNoise(seed, 3000)));
        ASSERT_FALSE(PictureOutlineSound(JpegHeaderAndNoise(seed, seed % 40)));
    }
}

TEST(PictureStructureTest, EveryPrefixOfAWholePictureIsHeldBack)
{
    // Lengths run from 1 to one short of the whole; the empty string is a case of its own above.
    // The end markers, the trailer and the row sizes must catch every cut.
    for (const std::string& whole : {Jpeg(), Png(), Gif(), Bmp()}) {
        for (size_t length = 1; length < whole.size(); ++length) {
            SCOPED_TRACE(length);
            ASSERT_FALSE(PictureOutlineSound(whole.substr(0, length)));
        }
    }
}

}  // namespace
