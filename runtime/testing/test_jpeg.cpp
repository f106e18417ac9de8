/*
 * Encodes a picture as a complete JPEG byte string. TestJpeg first samples each component into a
 * Plane of quantised, zigzag-ordered 8 x 8 blocks, taking means of ChannelOf values and passing
 * them through Transform. It then writes the header segments and one or more scans through a local
 * lambda, which Huffman-codes those blocks with the two fixed tables built by AssignCodes and
 * sends the bits through BitWriter. Every plane is complete before any scan is written, so all
 * scans read the same blocks. BlockMeans stands apart: it gives the 8 x 8 means a decoded picture
 * is compared against.
 */
#include "runtime/testing/test_jpeg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kPi = 3.14159265358979323846;

// High byte first, as JPEG stores every length and size.
std::string Be16(unsigned v)
{
    return {static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v & 0xFF)};
}

std::string Segment(unsigned marker, const std::string& body)
{
    // The length counts its own two bytes and the body but not the marker: a 3-byte body gives
    // 0x0005.
    return std::string("\xFF") + static_cast<char>(marker) + Be16(static_cast<unsigned>(body.size() + 2)) + body;
}

// Bits first-bit-highest, 0xFF bytes stuffed, the last byte padded with ones.
class BitWriter {
public:
    explicit BitWriter(std::string& out) : out_(out) {}
    void Put(uint32_t bits, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            // Takes bits from bit count-1 down to bit 0; a full byte goes out at once, so at most
            // 7 bits wait in byte_.
            byte_ = byte_ << 1 | (bits >> i & 1);
            if (++filled_ == 8)
                Flush();
        }
    }
    void Pad()
    {
        // One bits fill the final partial byte; with nothing pending no byte is added.
        while (filled_ != 0)
            Put(1, 1);
    }

private:
    void Flush()
    {
        out_ += static_cast<char>(byte_);
        // A 0 after each 0xFF in the coded data keeps a decoder from reading it as a marker.
        if (byte_ == 0xFF)
            out_ += '\0';
        byte_ = 0;
        filled_ = 0;
    }
    std::string& out_;
    unsigned byte_ = 0;
    int filled_ = 0;
};

struct Code {
    uint32_t bits = 0;
    int length = 0;
};

struct Table {
    std::array<unsigned char, 16> counts{};
    std::vector<unsigned char> symbols;
    // Indexed by symbol value; a symbol the table does not list keeps length 0.
    std::array<Code, 256> codes{};
};

// Canonical codes: consecutive values within one length, shifted left when the length grows. With
// the DC counts, size 0 gets 00, sizes 1 to 5 get 010 to 110, and the shift turns the next value
// 111 into 1110 for size 6. symbols must hold as many entries as the counts add up to.
void AssignCodes(Table& table)
{
    uint32_t code = 0;
    size_t index = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < table.counts[length - 1]; ++i, ++code, ++index)
            table.codes[table.symbols[index]] = Code{code, length};
        code <<= 1;
    }
}

// The first coefficient's sizes 0 to 11, codes of 2 to 9 bits.
Table DcTable()
{
    Table table;
    // One code of 2 bits, five of 3, then one each of 4 to 9 bits: twelve codes for the twelve
    // sizes.
    table.counts = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    for (unsigned char s = 0; s < 12; ++s)
        table.symbols.push_back(s);
    AssignCodes(table);
    return table;
}

// Every run (0 to 15) of every size (1 to 10), the end of block and the run of sixteen zeros, codes
// of 2 to 16 bits: the short ones for short runs of small values.
Table AcTable()
{
    Table table;
    // 162 codes: the 160 run and size symbols, end of block and the sixteen-zero run.
    table.counts = {0, 1, 1, 2, 2, 4, 4, 8, 8, 16, 16, 16, 16, 16, 16, 36};
    std::vector<std::pair<int, unsigned char>> ranked = {{0, 0x00}, {40, 0xF0}};
    for (int run = 0; run < 16; ++run)
        for (int size = 1; size <= 10; ++size)
            ranked.push_back({run * 3 + size, static_cast<unsigned char>(run << 4 | size)});
    // Stable, so equal ranks keep insertion order: end of block gets the one 2-bit code, 0x01 the
    // 3-bit one, 0x02 and 0x03 the 4-bit ones, then 0x04 before 0x11 (both rank 4) at 5 bits.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : ranked)
        table.symbols.push_back(entry.second);
    AssignCodes(table);
    return table;
}

std::string TableSegment(const Table& table, unsigned id)
{
    // Class and id in the first byte (0x00 the DC table, 0x10 the AC table), then the sixteen
    // counts and the symbols in the order AssignCodes read them.
    std::string body(1, static_cast<char>(id));
    for (unsigned char count : table.counts)
        body += static_cast<char>(count);
    for (unsigned char symbol : table.symbols)
        body += static_cast<char>(symbol);
    return Segment(0xC4, body);
}

int SizeOf(int value)
{
    // Bits the magnitude needs: 0 for 0, 3 for 5 or -5, 10 for 1023.
    int magnitude = std::abs(value), size = 0;
    while (magnitude) {
        ++size;
        magnitude >>= 1;
    }
    return size;
}

void PutValue(BitWriter& bits, const Table& table, int symbol, int value, int size)
{
    const Code& code = table.codes[symbol];
    bits.Put(code.bits, code.length);
    // Negative values go as value + 2^size - 1: -5 with size 3 writes 010.
    if (size)
        bits.Put(static_cast<uint32_t>(value < 0 ? value + (1 << size) - 1 : value), size);
}

// Entry k is the row-major index (row * 8 + column) of the coefficient at zigzag position k, as
// the loop at the end of Transform reads it.
constexpr int kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
                             41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
                             30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

using Block = std::array<int16_t, 64>;

struct Plane {
    int h = 1, v = 1;
    uint32_t blocksAcross = 0, blocksDown = 0;  // of its own samples
    uint32_t storedAcross = 0, storedDown = 0;  // filling whole MCUs
    std::vector<Block> blocks;                    // quantised, in zigzag order
};

// The forward transform, rows then columns, quantised.
Block Transform(const double* samples, int dcQuant, int acQuant)
{
    // Built once on first use; entry x*8+u is cos((2x+1)u pi/16) times 1/2, or times 1/(2 sqrt 2)
    // when u is 0.
    static const std::array<double, 64> cosines = [] {
        std::array<double, 64> table{};
        for (int x = 0; x < 8; ++x)
            for (int u = 0; u < 8; ++u)
                table[x * 8 + u] = std::cos((2 * x + 1) * u * kPi / 16) * (u ? 0.5 : 0.5 * std::sqrt(0.5));
        return table;
    }();
    double rows[64];
    // Row pass on samples shifted by 128 to centre on zero: rows[y*8+v] is row y's horizontal
    // frequency v.
    for (int y = 0; y < 8; ++y)
        for (int v = 0; v < 8; ++v) {
            double sum = 0;
            for (int x = 0; x < 8; ++x)
                sum += (samples[y * 8 + x] - 128.0) * cosines[x * 8 + v];
            rows[y * 8 + v] = sum;
        }
    std::array<int, 64> out{};
    for (int u = 0; u < 8; ++u)
        for (int v = 0; v < 8; ++v) {
            double coefficient = 0;
            // Column pass, so out[u*8+v] holds vertical frequency u and horizontal frequency v.
            for (int y = 0; y < 8; ++y)
                coefficient += rows[y * 8 + v] * cosines[y * 8 + u];
            const int quant = (u == 0 && v == 0) ? dcQuant : acQuant;
            // Clamping to 1023 either way keeps every AC value within size 10, the largest the AC
            // table codes.
            out[u * 8 + v] = std::clamp(static_cast<int>(std::lround(coefficient / quant)), -1023, 1023);
        }
    Block zigzag{};
    for (int k = 0; k < 64; ++k)
        zigzag[k] = static_cast<int16_t>(out[kZigzag[k]]);
    return zigzag;
}

double ChannelOf(uint32_t pixel, int component, const TestJpegShape& shape)
{
    const double red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
    if (shape.grey)
        return green;
    if (shape.rgb)
        return component == 0 ? red : component == 1 ? green : blue;
    // Otherwise the JFIF YCbCr conversion, chroma centred on 128.
    switch (component) {
    case 0:
        return 0.299 * red + 0.587 * green + 0.114 * blue;
    case 1:
        return 128 - 0.168736 * red - 0.331264 * green + 0.5 * blue;
    default:
        return 128 + 0.5 * red - 0.418688 * green - 0.081312 * blue;
    }
}

}  // namespace

std::string TestJpeg(const std::vector<uint32_t>& pixels, uint32_t width, uint32_t height, const TestJpegShape& shape)
{
    // pixels must hold width * height values; row y starts at y * width.
    return TestJpeg([&pixels, width](uint32_t x, uint32_t y) { return pixels[static_cast<size_t>(y) * width + x]; }, width,
                    height, shape);
}

std::string TestJpeg(const std::function<uint32_t(uint32_t x, uint32_t y)>& pixelAt, uint32_t width, uint32_t height,
                     const TestJpegShape& shape)
{
    const int count = shape.grey ? 1 : 3;
    // Only the first component samples more than once per MCU, so its factors set the MCU at
    // 8*lumaH by 8*lumaV pixels.
    const int hMost = shape.lumaH, vMost = shape.lumaV;
    // Rounded up so partial MCUs at the right and bottom are coded: width 100 with lumaH 2 gives 7
    // MCUs of 16 pixels.
    const uint32_t mcusAcross = (width + 8 * hMost - 1) / (8 * hMost);
    const uint32_t mcusDown = (height + 8 * vMost - 1) / (8 * vMost);
    std::vector<Plane> planes(count);
    for (int c = 0; c < count; ++c) {
        Plane& plane = planes[c];
        plane.h = c == 0 ? shape.lumaH : 1;
        plane.v = c == 0 ? shape.lumaV : 1;
        // In that example luma has 100 samples across and chroma (100 + 1) / 2 = 50; blocksAcross
        // comes to 13 and 7, storedAcross to 14 and 7. Each chroma sample then averages stepX = 2
        // pixels.
        const uint32_t samplesAcross = (width * plane.h + hMost - 1) / hMost;
        const uint32_t samplesDown = (height * plane.v + vMost - 1) / vMost;
        plane.blocksAcross = (samplesAcross + 7) / 8;
        plane.blocksDown = (samplesDown + 7) / 8;
        plane.storedAcross = mcusAcross * plane.h;
        plane.storedDown = mcusDown * plane.v;
        // A sample is the mean of the pixels it covers; past the edge the last sample repeats.
        const int stepX = hMost / plane.h, stepY = vMost / plane.v;
        plane.blocks.reserve(static_cast<size_t>(plane.storedAcross) * plane.storedDown);
        for (uint32_t by = 0; by < plane.storedDown; ++by)
            for (uint32_t bx = 0; bx < plane.storedAcross; ++bx) {
                double block[64];
                for (uint32_t y = 0; y < 8; ++y)
                    for (uint32_t x = 0; x < 8; ++x) {
                        // Blocks past the picture in a partial MCU repeat the last sample; the
                        // pixel is clamped again for the last sample of an odd width.
                        const uint32_t sx = std::min(bx * 8 + x, samplesAcross - 1);
                        const uint32_t sy = std::min(by * 8 + y, samplesDown - 1);
                        double sum = 0;
                        for (int dy = 0; dy < stepY; ++dy)
                            for (int dx = 0; dx < stepX; ++dx) {
                                const uint32_t px = std::min<uint32_t>(sx * stepX + dx, width - 1);
                                const uint32_t py = std::min<uint32_t>(sy * stepY + dy, height - 1);
                                sum += ChannelOf(pixelAt(px, py), c, shape);
                            }
                        block[y * 8 + x] = sum / (stepX * stepY);
                    }
                // Pushed row by row, so block (bx, by) sits at by * storedAcross + bx, as the
                // scans index it.
                plane.blocks.push_back(Transform(block, shape.dcQuant, shape.acQuant));
            }
    }

    const Table dc = DcTable(), ac = AcTable();
    std::string out = "\xFF\xD8";
    // An Adobe segment when the components are RGB, else a JFIF one.
    if (shape.rgb)
        out += Segment(0xEE, std::string("Adobe\0\x64\0\0\0\0\0", 12));
    else
        out += Segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
    // One 8-bit table, id 0, shared by every component: entry 0 is dcQuant and the rest acQuant,
    // the divisors Transform used.
    std::string quant(1, '\0');
    for (int k = 0; k < 64; ++k)
        quant += static_cast<char>(k == 0 ? shape.dcQuant : shape.acQuant);
    out += Segment(0xDB, quant);
    std::string frame = std::string(1, 8) + Be16(height) + Be16(width) + static_cast<char>(count);
    // Each component's id, its sampling byte h << 4 | v, and quantisation table 0; the scan
    // headers name components the same way.
    for (int c = 0; c < count; ++c)
        frame += std::string(1, static_cast<char>(shape.rgb ? "RGB"[c] : c + 1)) +
                 static_cast<char>(planes[c].h << 4 | planes[c].v) + '\0';
    out += Segment(shape.progressive ? 0xC2 : 0xC0, frame);
    // Both tables get id 0, the only ones the scan headers select.
    out += TableSegment(dc, 0x00) + TableSegment(ac, 0x10);
    if (shape.restartInterval)
        out += Segment(0xDD, Be16(shape.restartInterval));

    // One scan of the components listed, coefficients first..last; `high` and `low` the point transform.
    const auto scan = [&](const std::vector<int>& components, int first, int last, int high, int low) {
        // Component count, each id with table byte 0, the spectral range first..last, then the
        // point transform byte.
        std::string header(1, static_cast<char>(components.size()));
        for (int c : components)
            header += std::string(1, static_cast<char>(shape.rgb ? "RGB"[c] : c + 1)) + '\0';
        header += static_cast<char>(first);
        header += static_cast<char>(last);
        header += static_cast<char>(high << 4 | low);
        out += Segment(0xDA, header);
        BitWriter bits(out);
        // One prediction per component, zeroed at the start of each scan and at each restart.
        std::vector<int> predicted(count, 0);
        const bool single = components.size() == 1;
        // A scan of one component walks only its own blocksAcross by blocksDown blocks, one per
        // unit; an interleaved scan walks MCUs, coding h x v blocks of each component in each.
        const uint32_t across = single ? planes[components[0]].blocksAcross : mcusAcross;
        const uint32_t down = single ? planes[components[0]].blocksDown : mcusDown;
        uint32_t since = 0, restarts = 0;
        for (uint32_t row = 0; row < down; ++row)
            for (uint32_t column = 0; column < across; ++column) {
                // After every restartInterval units the bits are padded and RST0 to RST7 follow in
                // turn: with interval 2, markers D0, D1, D2 go before the third, fifth and seventh
                // units.
                if (shape.restartInterval && since == shape.restartInterval) {
                    bits.Pad();
                    out += '\xFF';
                    out += static_cast<char>(0xD0 + restarts++ % 8);
                    std::fill(predicted.begin(), predicted.end(), 0);
                    since = 0;
                }
                ++since;
                for (int c : components) {
                    const Plane& plane = planes[c];
                    const int ha = single ? 1 : plane.h, va = single ? 1 : plane.v;
                    for (int v = 0; v < va; ++v)
                        for (int h = 0; h < ha; ++h) {
                            const size_t x = single ? column : column * plane.h + h;
                            const size_t y = single ? row : row * plane.v + v;
                            const Block& block = plane.blocks[y * plane.storedAcross + x];
                            // DC refinement sends one bit per block, bit low of the first
                            // coefficient: with dcPoint 2 the first scan sends value >> 2, the
                            // refinements then bit 1 and bit 0.
                            if (first == 0 && high != 0) {
                                bits.Put(static_cast<uint32_t>(block[0] >> low & 1), 1);
                                continue;
                            }
                            if (first == 0) {
                                // DC: the size of the difference from the previous block's value,
                                // then the difference's bits.
                                const int value = block[0] >> low;
                                const int diff = value - predicted[c];
                                predicted[c] = value;
                                PutValue(bits, dc, SizeOf(diff), diff, SizeOf(diff));
                            }
                            const int from = std::max(first, 1);
                            if (last == 0)
                                continue;
                            int run = 0;
                            for (int k = from; k <= last; ++k) {
                                const int value = block[k];
                                if (value == 0) {
                                    ++run;
                                    continue;
                                }
                                // Each full sixteen zeros before a nonzero value goes as the
                                // sixteen-zero run symbol.
                                for (; run > 15; run -= 16)
                                    PutValue(bits, ac, 0xF0, 0, 0);
                                const int size = SizeOf(value);
                                PutValue(bits, ac, run << 4 | size, value, size);
                                run = 0;
                            }
                            // Trailing zeros end with end of block; a block whose last coefficient
                            // in range is nonzero gets none.
                            if (run > 0)
                                PutValue(bits, ac, 0x00, 0, 0);
                        }
                }
            }
        bits.Pad();
    };
    std::vector<int> all;
    for (int c = 0; c < count; ++c)
        all.push_back(c);
    if (!shape.progressive) {
        if (shape.oneScanEach)
            for (int c = 0; c < count; ++c)
                scan({c}, 0, 63, 0, 0);
        else
            scan(all, 0, 63, 0, 0);
    } else {
        // Progressive order: first coefficients of all components with dcPoint low bits dropped,
        // AC 1 to 5 per component, each dropped DC bit from the highest down, then AC 6 to 63 per
        // component; every AC scan holds one component.
        scan(all, 0, 0, 0, shape.dcPoint);
        for (int c = 0; c < count; ++c)
            scan({c}, 1, 5, 0, 0);
        for (int point = shape.dcPoint; point > 0; --point)
            scan(all, 0, 0, point, point - 1);
        for (int c = 0; c < count; ++c)
            scan({c}, 6, 63, 0, 0);
    }
    out += "\xFF\xD9";
    return out;
}

std::vector<uint32_t> BlockMeans(const std::vector<uint32_t>& pixels, uint32_t width, uint32_t height)
{
    // Blocks rounded up; edge blocks clamp to the last column and row.
    const uint32_t across = (width + 7) / 8, down = (height + 7) / 8;
    std::vector<uint32_t> means;
    for (uint32_t by = 0; by < down; ++by)
        for (uint32_t bx = 0; bx < across; ++bx) {
            uint32_t sums[3] = {0, 0, 0};
            for (uint32_t y = 0; y < 8; ++y)
                for (uint32_t x = 0; x < 8; ++x) {
                    const uint32_t px = std::min(bx * 8 + x, width - 1), py = std::min(by * 8 + y, height - 1);
                    const uint32_t pixel = pixels[static_cast<size_t>(py) * width + px];
                    sums[0] += pixel >> 16 & 0xFF;
                    sums[1] += pixel >> 8 & 0xFF;
                    sums[2] += pixel & 0xFF;
                }
            // Each channel's mean rounded to nearest, (sum + 32) / 64; means go row by row of
            // blocks.
            means.push_back((sums[0] + 32) / 64 << 16 | (sums[1] + 32) / 64 << 8 | (sums[2] + 32) / 64);
        }
    return means;
}
