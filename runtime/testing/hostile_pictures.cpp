#include "runtime/testing/hostile_pictures.h"

#include <array>

namespace {

std::string Be16(unsigned v)
{
    return {static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v & 0xFF)};
}

std::string Be32(uint32_t v)
{
    return Be16(v >> 16) + Be16(v & 0xFFFF);
}

std::string Segment(unsigned marker, const std::string& body)
{
    return std::string("\xFF") + static_cast<char>(marker) + Be16(static_cast<unsigned>(body.size() + 2)) + body;
}

// Bits written first-bit-highest, as JPEG's entropy-coded data takes them, 0xFF bytes stuffed.
class JpegBits {
public:
    void Put(uint32_t bits, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            byte_ = static_cast<unsigned>(byte_ << 1 | (bits >> i & 1));
            if (++filled_ == 8)
                Flush();
        }
    }
    // Pads the last byte with ones and gives the data.
    std::string Take()
    {
        while (filled_ != 0)
            Put(1, 1);
        std::string data;
        data.swap(data_);
        return data;
    }

private:
    void Flush()
    {
        data_ += static_cast<char>(byte_);
        if (byte_ == 0xFF)
            data_ += '\0';
        byte_ = 0;
        filled_ = 0;
    }
    std::string data_;
    unsigned byte_ = 0;
    int filled_ = 0;
};

// The AC table's codes: the end-of-band runs EOB0 to EOB14 (symbols 0x00, 0x10, ..., 0xE0), four bits
// each, numbered in order.
constexpr int kEobRunCodeBits = 4;

// An AC scan in which every block's band ends at once: runs of ends of band, each up to 32,767 blocks.
std::string EmptyAcScanData(uint64_t blocks)
{
    JpegBits bits;
    while (blocks > 0) {
        int n = 0;
        while (n < 14 && (uint64_t{2} << n) <= blocks)
            ++n;
        const uint64_t most = (uint64_t{2} << n) - 1;
        const uint64_t run = blocks < most ? blocks : most;
        bits.Put(static_cast<uint32_t>(n), kEobRunCodeBits);
        bits.Put(static_cast<uint32_t>(run - (uint64_t{1} << n)), n);
        blocks -= run;
    }
    return bits.Take();
}

}  // namespace

std::string ManyScanJpeg(uint32_t width, uint32_t height, uint32_t emptyScans)
{
    const uint64_t blocks = uint64_t{(width + 7) / 8} * ((height + 7) / 8);
    std::string jpeg = "\xFF\xD8";
    jpeg += Segment(0xDB, std::string(1, '\0') + std::string(64, '\x01'));
    jpeg += Segment(0xC2, std::string("\x08", 1) + Be16(height) + Be16(width) + std::string("\x01\x01\x11\x00", 4));
    // DC table 0: one symbol (a difference of 0) coded as a single 0 bit.
    std::string dc("\x00\x01", 2);
    dc += std::string(15, '\0') + std::string(1, '\0');
    jpeg += Segment(0xC4, dc);
    // AC table 0: fifteen end-of-band runs, four bits each.
    std::string ac("\x10\x00\x00\x00\x0F", 5);
    ac += std::string(12, '\0');
    for (int n = 0; n <= 14; ++n)
        ac += static_cast<char>(n << 4);
    jpeg += Segment(0xC4, ac);
    // The DC scan: one 0 bit a block.
    jpeg += Segment(0xDA, std::string("\x01\x01\x00\x00\x00\x00", 6));
    JpegBits dcBits;
    for (uint64_t i = 0; i < blocks; ++i)
        dcBits.Put(0, 1);
    jpeg += dcBits.Take();
    const std::string scan = Segment(0xDA, std::string("\x01\x01\x00\x01\x3F\x00", 6)) + EmptyAcScanData(blocks);
    jpeg.reserve(jpeg.size() + scan.size() * emptyScans + 2);
    for (uint32_t i = 0; i < emptyScans; ++i)
        jpeg += scan;
    jpeg += "\xFF\xD9";
    return jpeg;
}

namespace {

uint32_t Crc32(const std::string& bytes)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes)
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string PngChunk(const char* type, const std::string& body)
{
    const std::string typed = type + body;
    return Be32(static_cast<uint32_t>(body.size())) + typed + Be32(Crc32(typed));
}

// Bits written first-bit-lowest, as deflate takes them; Huffman codes go highest bit first.
class DeflateBits {
public:
    void Put(uint32_t bits, int count)
    {
        for (int i = 0; i < count; ++i)
            Push(bits >> i & 1);
    }
    void PutCode(uint32_t code, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            Push(code >> i & 1);
    }
    std::string Take()
    {
        while (filled_ != 0)
            Push(0);
        std::string data;
        data.swap(data_);
        return data;
    }

private:
    void Push(uint32_t bit)
    {
        byte_ |= bit << filled_;
        if (++filled_ == 8) {
            data_ += static_cast<char>(byte_);
            byte_ = 0;
            filled_ = 0;
        }
    }
    std::string data_;
    uint32_t byte_ = 0;
    int filled_ = 0;
};

// A zlib stream of `count` zero bytes: one fixed-code block of a literal zero and copies of 258 bytes
// from one back.
std::string ZlibZeros(uint64_t count)
{
    DeflateBits bits;
    bits.Put(1, 1);  // the last block
    bits.Put(1, 2);  // fixed codes
    auto literalZero = [&] { bits.PutCode(0x30, 8); };
    uint64_t left = count;
    if (left > 0) {
        literalZero();
        --left;
    }
    for (; left >= 258; left -= 258) {
        bits.PutCode(0xC5, 8);  // length 258
        bits.PutCode(0, 5);     // distance 1
    }
    for (; left > 0; --left)
        literalZero();
    bits.PutCode(0, 7);  // end of block
    const uint32_t adler = static_cast<uint32_t>(count % 65521) << 16 | 1;
    return std::string("\x78\x01", 2) + bits.Take() + Be32(adler);
}

}  // namespace

std::string Rgba16Png(uint32_t width, uint32_t height)
{
    std::string header = Be32(width) + Be32(height);
    header += std::string("\x10\x06\x00\x00\x00", 5);
    const uint64_t rowBytes = 1 + uint64_t{width} * 8;
    std::string png = "\x89PNG\r\n\x1A\n";
    png += PngChunk("IHDR", header);
    png += PngChunk("IDAT", ZlibZeros(rowBytes * height));
    png += PngChunk("IEND", "");
    return png;
}

std::string ManyFrameGif(uint32_t width, uint32_t height, uint32_t frames)
{
    const auto le16 = [](uint32_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; };
    std::string gif = "GIF89a" + le16(width) + le16(height) + std::string("\x80\x00\x00", 3) + "\x10\x20\x30\xF0\xE0\xD0";
    // A delay of a tenth of a second, then the image at the top-left corner: code size 2, one sub-block
    // (clear, colour 0, end), its terminator.
    const std::string frame = std::string("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8) + "\x2C" + le16(0) + le16(0) + le16(1) +
                              le16(1) + std::string("\x00\x02\x02\x44\x01\x00", 6);
    gif.reserve(gif.size() + frame.size() * frames + 1);
    for (uint32_t i = 0; i < frames; ++i)
        gif += frame;
    return gif + "\x3B";
}
