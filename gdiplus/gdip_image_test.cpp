// Pictures from byte data and files, animated GIF frames, and encoding back to bytes. The PNG and JPEG
// fixtures are encoded here through GDI+; the GIFs are written by the test support.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_codecs.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_image.h"
#include "gdiplus/testing/gdip_test_support.h"

namespace {

// The status the encoder-parameter test accepts from LastGdipStatus when the platform lists no
// parameters.
constexpr int kNotImplemented = 6;

// A w x h picture: red on the left half, blue on the right, encoded in the given format.
std::string EncodedPicture(int width, int height, const char* format)
{
    GdipBitmap bitmap;
    EXPECT_TRUE(bitmap.CreateBitmapFromScan0Default(width, height));
    // With width 20, x < 10 makes columns 0..9 red and 10..19 blue. An odd width such as 9 gives 4
    // red columns and 5 blue.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.BitmapSetPixel(x, y, x < width / 2 ? 0xFFFF0000 : 0xFF0000FF);
    // The encoded bytes come back as a string. The tests below expect an empty string whenever
    // saving fails.
    return bitmap.SaveImageToStream(format);
}

bool StartsWith(const std::string& bytes, const std::string& signature)
{
    // compare clips the substring to the length of bytes. So data shorter than the signature never
    // matches, and an empty string matches only an empty signature.
    return bytes.compare(0, signature.size(), signature) == 0;
}

TEST(GdipImageTest, PngAndJpegBytesDecodeWithTheirSize)
{
    struct Case {
        const char* format;
        std::string signature;
    };
    // BMP is checked alongside PNG and JPEG. Each case pairs a format text with the leading bytes
    // its encoder writes.
    const Case cases[] = {{kImageFormatPng, "\x89PNG"}, {kImageFormatJpeg, "\xFF\xD8\xFF"}, {kImageFormatBmp, "BM"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string bytes = EncodedPicture(20, 12, c.format);
        ASSERT_TRUE(StartsWith(bytes, c.signature));
        GdipImage image;
        ASSERT_TRUE(image.LoadImageFromStream(bytes));
        EXPECT_EQ(image.GetImageWidth(), 20);
        EXPECT_EQ(image.GetImageHeight(), 12);
        EXPECT_EQ(image.GetImageRawFormat(), c.format);
        // Drawing works while the image lives on the bytes of its stream.
        TestCanvas canvas(20, 12);
        GdipGraphics g;
        ASSERT_TRUE(g.CreateFromHDC(canvas.Dc()));
        EXPECT_TRUE(g.DrawImageRectRect(image, 0, 0, 20, 12));
        g.DeleteGraphics();
        // (2, 6) lies in the red half of the 20-column picture and (17, 6) in the blue half.
        // Asking only for the matching channel above 200 leaves room for JPEG's lossy colours.
        EXPECT_GT(RedOf(canvas.Rgb(2, 6)), 200);
        EXPECT_GT(BlueOf(canvas.Rgb(17, 6)), 200);
        // The first dispose releases the picture; the second finds nothing left and returns false.
        EXPECT_TRUE(image.DisposeImage());
        EXPECT_FALSE(image.DisposeImage()) << "a second dispose";
    }
}

TEST(GdipImageTest, AnimatedGifFramesAndDelays)
{
    struct Case {
        std::vector<uint32_t> colours;
        std::vector<int> delays;
    };
    const Case cases[] = {{{0xFF0000, 0x00FF00, 0x0000FF}, {10, 20, 30}},
                          {{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xFF0000}, {5, 6, 7, 8, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colours.size());
        GdipBitmap gif;
        ASSERT_TRUE(gif.CreateBitmapFromStream(MakeAnimatedGif(6, 4, c.colours, c.delays)));
        EXPECT_EQ(gif.GetImageRawFormat(), kImageFormatGif);
        // The frame count along the time dimension must equal the number of colours: 3 in the
        // first case and 5 in the second.
        ASSERT_EQ(gif.ImageGetFrameCount(kFrameDimensionTime), static_cast<int>(c.colours.size()));
        std::vector<std::string> dimensions;
        ASSERT_TRUE(gif.ImageGetFrameDimensionsList(dimensions));
        EXPECT_EQ(dimensions, std::vector<std::string>{kFrameDimensionTime});
        // The lone 99 shows that GetFrameDelays replaces the vector's contents rather than
        // appending to them.
        std::vector<int> delays{99};
        ASSERT_TRUE(gif.GetFrameDelays(delays));
        EXPECT_EQ(delays, c.delays);
        for (size_t frame = 0; frame < c.colours.size(); ++frame) {
            ASSERT_TRUE(gif.ImageSelectActiveFrame(kFrameDimensionTime, static_cast<int>(frame)));
            // The colours are given without alpha. Each frame's pixel reads back opaque, so
            // 0xFF000000 is added before comparing.
            EXPECT_EQ(gif.BitmapGetPixel(3, 2), 0xFF000000u | c.colours[frame]) << "frame " << frame;
        }
    }
}

TEST(GdipImageTest, StillPicturesAndBadBytes)
{
    GdipImage jpeg;
    ASSERT_TRUE(jpeg.LoadImageFromStream(EncodedPicture(8, 8, kImageFormatJpeg)));
    std::vector<int> delays{1, 2};
    // A still JPEG has no frame delays, so the call fails and the two prefilled values stay. The
    // picture still counts one frame along the time dimension.
    EXPECT_FALSE(jpeg.GetFrameDelays(delays));
    EXPECT_EQ(delays, (std::vector<int>{1, 2})) << "the array is left alone";
    PropertyItem item;
    EXPECT_FALSE(jpeg.GetPropertyItem(0x5100, item));
    EXPECT_EQ(jpeg.ImageGetFrameCount(kFrameDimensionTime), 1);

    // Both the empty string and plain text fail to load, leave the wrapper empty and set a nonzero
    // last status. Later queries then answer with zero width and the null GUID text, and dispose
    // has nothing to release.
    for (const std::string& bad : {std::string(), std::string("not a picture at all")}) {
        GdipImage image;
        EXPECT_FALSE(image.LoadImageFromStream(bad));
        EXPECT_TRUE(image.IsEmpty());
        EXPECT_NE(LastGdipStatus(), 0);
        EXPECT_EQ(image.GetImageWidth(), 0);
        EXPECT_EQ(image.GetImageRawFormat(), kNullGuidText);
        EXPECT_FALSE(image.DisposeImage());
        GdipBitmap bitmap;
        EXPECT_FALSE(bitmap.CreateBitmapFromStream(bad));
        EXPECT_FALSE(bitmap.DisposeBitmap());
    }
}

TEST(GdipEncodingTest, PngSaveByFormatText)
{
    GdipBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmapFromScan0Default(10, 10));
    const std::string png = bitmap.SaveImageToStream(kImageFormatPng);
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png.substr(0, 4), "\x89\x50\x4E\x47");
    GdipImage reloaded;
    ASSERT_TRUE(reloaded.LoadImageFromStream(png));
    EXPECT_EQ(reloaded.GetImageWidth(), 10);
    EXPECT_EQ(reloaded.GetImageHeight(), 10);

    // The PNG format text is lowercased byte by byte. Saving with it yields nothing, and so does a
    // well-formed GUID text that no encoder has, and so does a bitmap never created.
    std::string lower = kImageFormatPng;
    for (char& ch : lower)
        ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(bitmap.SaveImageToStream(lower), "") << "format texts are compared byte for byte";
    EXPECT_EQ(bitmap.SaveImageToStream("{12345678-0000-0000-0000-000000000000}"), "");
    GdipBitmap empty;
    EXPECT_EQ(empty.SaveImageToStream(), "");
}

TEST(GdipEncodingTest, NoFormatKeepsTheRawFormat)
{
    GdipImage jpeg;
    ASSERT_TRUE(jpeg.LoadImageFromStream(EncodedPicture(16, 16, kImageFormatJpeg)));
    // With no format given, the save uses the picture's own raw format, so the JPEG comes back
    // starting with JPEG's leading bytes.
    EXPECT_TRUE(StartsWith(jpeg.SaveImageToStream(), "\xFF\xD8\xFF"));
}

TEST(GdipEncodingTest, EncoderParameters)
{
    GdipImage jpeg;
    ASSERT_TRUE(jpeg.LoadImageFromStream(EncodedPicture(16, 16, kImageFormatJpeg)));
    EncoderParameters list;
    // Two outcomes are accepted. Either the call fails with kNotImplemented, or each listed
    // parameter's value holds exactly numberOfValues times the size of its type.
    if (jpeg.GetEncoderParameterList(kImageFormatJpeg, list)) {
        ASSERT_FALSE(list.parameter.empty());
        for (const EncoderParameter& p : list.parameter)
            EXPECT_EQ(p.value.size(), static_cast<size_t>(p.numberOfValues * EncoderValueSize(p.type)));
    } else {
        EXPECT_EQ(LastGdipStatus(), kNotImplemented) << "Wine 8 lists no encoder parameters";
    }

    // A quality setting (category "Quality", one long value).
    EncoderParameters quality;
    quality.count = 1;
    // One parameter carries one value of type 4 in four bytes. The saved output must still start
    // like a JPEG.
    quality.parameter.push_back({"{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}", 1, 4, std::string("\x32\0\0\0", 4)});
    EXPECT_TRUE(StartsWith(jpeg.SaveImageToStream(kImageFormatJpeg, &quality), "\xFF\xD8\xFF"));
    // A value shorter than its count and type need is refused before GDI+ reads past it.
    quality.parameter[0].numberOfValues = 3;
    // Three values now need more than the four bytes supplied, so the save returns an empty string
    // and sets kInvalidParameter.
    EXPECT_EQ(jpeg.SaveImageToStream(kImageFormatJpeg, &quality), "");
    EXPECT_EQ(LastGdipStatus(), kInvalidParameter);
}

TEST(GdipEncodingTest, ParameterBlockHasThePlatformLayout)
{
    EncoderParameters parameters;
    parameters.count = 5;  // more than the array holds: only what is there is announced
    parameters.parameter.push_back({"{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}", 1, 4, std::string("\x32\0\0\0", 4)});
    parameters.parameter.push_back({"{E09D739D-CCD4-44EE-8EBA-3FBF8BE4FC58}", 2, 3, std::string("\1\0\2\0", 4)});
    // The block announces only the two parameters actually present, not the 5 in count, which is
    // why its leading unsigned int reads 2.
    const EncoderParameterBlock block(parameters);
    ASSERT_TRUE(block.IsValid());
    EXPECT_EQ(*static_cast<const unsigned int*>(block.Data()), 2u);
    EncoderParameters back;
    // Reading the block back must reproduce each parameter's GUID text, value count, type and
    // value bytes, in order.
    ASSERT_TRUE(ReadEncoderParameterBlock(block.Data(), block.Size(), back));
    ASSERT_EQ(back.parameter.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back.parameter[i].guid, parameters.parameter[i].guid);
        EXPECT_EQ(back.parameter[i].numberOfValues, parameters.parameter[i].numberOfValues);
        EXPECT_EQ(back.parameter[i].type, parameters.parameter[i].type);
        EXPECT_EQ(back.parameter[i].value, parameters.parameter[i].value);
    }
    // Even with no parameters the block is valid and announces a count of 0.
    const EncoderParameterBlock none(EncoderParameters{});
    EXPECT_TRUE(none.IsValid());
    EXPECT_EQ(*static_cast<const unsigned int*>(none.Data()), 0u);
}

TEST(GdipEncodingTest, GuidTextsAndEncoderList)
{
    EXPECT_EQ(GuidToText(TextToGuid(kImageFormatPng)), kImageFormatPng);
    // Lowercase input parses to the same GUID, and GuidToText writes it back in the upper case
    // that kImageFormatPng uses.
    EXPECT_EQ(GuidToText(TextToGuid("{b96b3caf-0728-11d3-9d7b-0000f81ef32e}")), kImageFormatPng);
    EXPECT_EQ(GuidToText(GUID{}), kNullGuidText);
    // The 38 characters are two braces, 32 hex digits and four hyphens.
    EXPECT_EQ(std::string(kNullGuidText).size(), 38u);
    // Each bad text turns into the null GUID: the empty string, a word, a text one hex digit
    // short, and a text without braces.
    for (const char* bad : {"", "Paint.Picture", "{B96B3CAF-0728-11D3-9D7B-0000F81EF32}", "B96B3CAF-0728-11D3-9D7B-0000F81EF32E"})
        EXPECT_EQ(GuidToText(TextToGuid(bad)), kNullGuidText) << bad;

    std::vector<ImageCodecInfo> codecs;
    ASSERT_GT(ListImageEncoders(codecs), 0);
    bool foundPng = false;
    for (const ImageCodecInfo& codec : codecs) {
        EXPECT_EQ(codec.clsid.size(), 38u);
        // Each codec's signature pattern holds sigCount times sigSize bytes.
        EXPECT_EQ(codec.sigPattern.size(), static_cast<size_t>(codec.sigCount * codec.sigSize));
        if (codec.formatId == kImageFormatPng) {
            foundPng = true;
            EXPECT_EQ(codec.mimeType, "image/png");
            EXPECT_EQ(codec.sigPattern.substr(0, 4), "\x89PNG");
        }
    }
    EXPECT_TRUE(foundPng);
    EXPECT_FALSE(FindEncoderClsidByFormat(kImageFormatJpeg).empty());
    // Encoder lookup compares format texts byte for byte, so the lowercase PNG text finds no
    // encoder.
    EXPECT_EQ(FindEncoderClsidByFormat("{b96b3caf-0728-11d3-9d7b-0000f81ef32e}"), "");
}

TEST(GdipEncodingTest, FilesWithChineseNames)
{
    char folder[MAX_PATH] = {};
    ASSERT_GT(GetTempPathA(MAX_PATH, folder), 0u);
    // The Chinese names go through the narrow-text calls. For the BMP, the name passes through
    // TextToWideBytes to the wide-text save.
    const std::string png = std::string(folder) + "图片测试.png";
    const std::string bmp = std::string(folder) + "位图测试.bmp";
    GdipBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmapFromScan0Default(7, 5));
    ASSERT_TRUE(bitmap.SaveImageToFile(png, kImageFormatPng));
    ASSERT_TRUE(bitmap.SaveImageToFileW(TextToWideBytes(bmp)));
    GdipImage fromFile;
    ASSERT_TRUE(fromFile.LoadImageFromFile(png));
    EXPECT_EQ(fromFile.GetImageWidth(), 7);
    EXPECT_EQ(fromFile.GetImageRawFormat(), kImageFormatPng);
    GdipBitmap bmpFile;
    ASSERT_TRUE(bmpFile.CreateBitmapFromFile(bmp));
    EXPECT_EQ(bmpFile.GetImageRawFormat(), kImageFormatBmp) << "a W save without a format writes a BMP";
    EXPECT_EQ(bmpFile.GetImageHeight(), 5);
    fromFile.DisposeImage();
    bmpFile.DisposeBitmap();
    DeleteFileA(png.c_str());
    DeleteFileA(bmp.c_str());
    GdipImage missing;
    EXPECT_FALSE(missing.LoadImageFromFile(std::string(folder) + "没有这个文件.png"));
}

// The JPEG header of a damaged picture followed by noise. The platform's decoder reads past the end of
// such data and may end the program (seed 25 makes such data), so the layer refuses it before the
// decoder gets it.
std::string JpegHeaderAndNoise(unsigned seed)
{
    // The fixed seed makes the 3000 noise bytes the same on every run, so each seed always yields
    // the same data.
    std::mt19937 random(seed);
    // The eleven header bytes are given with an explicit length so that the embedded zero bytes
    // are kept.
    std::string bytes("\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00", 11);
    for (int i = 0; i < 3000; ++i)
        bytes += static_cast<char>(random() & 0xFF);
    return bytes;
}

TEST(GdipImageTest, DamagedPicturesLoadAsNothingFromBytesAndFiles)
{
    char folder[MAX_PATH] = {};
    ASSERT_GT(GetTempPathA(MAX_PATH, folder), 0u);
    const std::string file = std::string(folder) + "损坏的图片.jpg";
    const std::string whole = EncodedPicture(16, 16, kImageFormatJpeg);
    // The four kinds of damage are two noise tails with different seeds, half of a valid JPEG, and
    // only its first 40 bytes.
    for (const std::string& damaged :
         {JpegHeaderAndNoise(25), JpegHeaderAndNoise(7), whole.substr(0, whole.size() / 2), whole.substr(0, 40)}) {
        SCOPED_TRACE(damaged.size());
        GdipImage image;
        EXPECT_FALSE(image.LoadImageFromStream(damaged));
        EXPECT_TRUE(image.IsEmpty());
        // Every damaged input is refused with kInvalidParameter, and both wrappers stay empty.
        EXPECT_EQ(LastGdipStatus(), kInvalidParameter);
        GdipBitmap bitmap;
        EXPECT_FALSE(bitmap.CreateBitmapFromStream(damaged));
        EXPECT_TRUE(bitmap.IsEmpty());

        // The same bytes are then written to a file, so the file loaders must refuse them too.
        FILE* out = fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        fwrite(damaged.data(), 1, damaged.size(), out);
        fclose(out);
        EXPECT_FALSE(image.LoadImageFromFile(file));
        EXPECT_FALSE(bitmap.CreateBitmapFromFile(file));
    }
    DeleteFileA(file.c_str());
}

TEST(GdipImageTest, PicturesTheEncodersWriteLoadWhole)
{
    // (Wine's GIF encoder writes an image without its data; the GIF below is whole.)
    for (const char* format : {kImageFormatJpeg, kImageFormatPng, kImageFormatBmp}) {
        SCOPED_TRACE(format);
        // Each encoder's own 9 x 7 output must load back whole, with its width intact.
        const std::string bytes = EncodedPicture(9, 7, format);
        ASSERT_FALSE(bytes.empty());
        GdipBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateBitmapFromStream(bytes));
        EXPECT_EQ(bitmap.GetImageWidth(), 9);
    }
    GdipImage gif;
    EXPECT_TRUE(gif.LoadImageFromStream(MakeAnimatedGif(6, 4, {0xFF0000, 0x00FF00}, {10, 20})));
}

// A picture of a kind the outline check does not know never reaches the decoder, although the
// decoder could read it: it loads as nothing, from bytes and from a file.
TEST(GdipImageTest, PicturesOfOtherKindsLoadAsNothing)
{
    // The GUID text of the TIFF format, used to encode a picture that the load paths must refuse.
    const char kImageFormatTiff[] = "{B96B3CB1-0728-11D3-9D7B-0000F81EF32E}";
    const std::string tiff = EncodedPicture(9, 7, kImageFormatTiff);
    // TIFF data starts with one of two byte-order markers, so either form is accepted.
    ASSERT_TRUE(StartsWith(tiff, std::string("II*\0", 4)) || StartsWith(tiff, std::string("MM\0*", 4)));
    char folder[MAX_PATH] = {};
    ASSERT_GT(GetTempPathA(MAX_PATH, folder), 0u);
    const std::string file = std::string(folder) + "图片.tif";
    FILE* out = fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    fwrite(tiff.data(), 1, tiff.size(), out);
    fclose(out);
    GdipImage image;
    EXPECT_FALSE(image.LoadImageFromStream(tiff));
    EXPECT_EQ(LastGdipStatus(), kInvalidParameter);
    GdipBitmap bitmap;
    EXPECT_FALSE(bitmap.CreateBitmapFromStream(tiff));
    EXPECT_FALSE(image.LoadImageFromFile(file));
    EXPECT_FALSE(bitmap.CreateBitmapFromFile(file));
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_TRUE(bitmap.IsEmpty());
    DeleteFileA(file.c_str());
}

TEST(GdipStreamTest, BlocksAndBytes)
{
    HGlobalStream stream;
    // A fresh stream wrapper holds no block, no global handle and no bytes.
    EXPECT_EQ(stream.GetBlockSize(), 0u);
    EXPECT_EQ(stream.GetGlobalHandle(), nullptr);
    EXPECT_EQ(stream.GetStreamBytes(), "");

    ASSERT_NE(stream.CreateStreamFromBytes(), nullptr);
    EXPECT_EQ(stream.GetStreamBytes(), "") << "a stream made with neither argument is empty";
    ASSERT_NE(stream.CreateStreamFromBytes("abcdef"), nullptr);
    EXPECT_EQ(stream.GetBlockSize(), 6u);
    EXPECT_EQ(stream.GetStreamBytes(), "abcdef");
    EXPECT_EQ(stream.GetStreamBytes(), "abcdef") << "reading does not move the stream";
    // Each CreateStreamFromBytes call replaces the stream before it. With a length, only that many
    // bytes are copied.
    ASSERT_NE(stream.CreateStreamFromBytes("abcdef", 3), nullptr);
    EXPECT_EQ(stream.GetStreamBytes(), "abc");
    ASSERT_NE(stream.CreateStreamFromBytes("abc", 100), nullptr);
    EXPECT_EQ(stream.GetStreamBytes(), "abc") << "a longer length is cut to the data";

    // Bytes written through the stream count by the stream's size.
    IStream* writer = stream.CreateStreamFromBytes();
    ULONG written = 0;
    ASSERT_EQ(writer->Write("xyz", 3, &written), S_OK);
    EXPECT_EQ(stream.GetStreamBytes(), "xyz");
    stream.ReleaseStream();
    // ReleaseStream is called twice in a row, and afterwards the wrapper's stream pointer is null.
    stream.ReleaseStream();
    EXPECT_EQ(stream.GetStreamPointer(), nullptr);

    IStream* own = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &own), S_OK);
    own->Write("12", 2, &written);
    // AttachStream takes a stream made outside the wrapper, here one already holding two bytes,
    // and GetStreamBytes then reads them.
    EXPECT_TRUE(stream.AttachStream(own));
    EXPECT_EQ(stream.GetStreamBytes(), "12");
}

}  // namespace
