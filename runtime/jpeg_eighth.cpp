#include "runtime/jpeg_eighth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

// --- Huffman tables: the codes of a DHT segment, read through a look-up of the next bits.

// The bits looked up at once; longer codes are found code length by code length.
constexpr int kLookBits = 11;

struct Huffman {
    bool defined = false;
    // For the next kLookBits bits: the code's length << 8 | its symbol, 0 when the code is longer.
    std::array<uint16_t, 1 << kLookBits> fast{};
    // For an AC table, when a code and the bits of the coefficient it announces fit in the look-up:
    // how far it moves along the block << 5 | the bits it takes (64 ends the block); 0 otherwise.
    std::array<uint16_t, 1 << kLookBits> skip{};
    std::array<int32_t, 18> maxCode{};   // the largest code of each length, -1 for none
    std::array<int32_t, 17> offset{};    // a code of a length less this is its symbol's index
    std::array<uint8_t, 256> symbols{};
};

// False when the counts give more codes than their lengths hold.
bool BuildHuffman(Huffman& table, const unsigned char* counts, const unsigned char* symbols, size_t symbolCount)
{
    table = Huffman{};
    std::copy(symbols, symbols + symbolCount, table.symbols.begin());
    int32_t code = 0;
    int32_t index = 0;
    for (int length = 1; length <= 16; ++length) {
        table.offset[length] = index - code;
        const int count = counts[length - 1];
        for (int i = 0; i < count; ++i, ++code, ++index) {
            if (code >= (1 << length))
                return false;
            if (length <= kLookBits) {
                const int spread = kLookBits - length;
                const uint16_t entry = static_cast<uint16_t>(length << 8 | table.symbols[index]);
                for (int fill = 0; fill < (1 << spread); ++fill)
                    table.fast[(code << spread) | fill] = entry;
                const unsigned symbol = table.symbols[index];
                const int run = symbol >> 4, size = symbol & 15;
                const int taken = length + size;
                if (taken <= kLookBits) {
                    const int moves = size ? run + 1 : run == 15 ? 16 : 64;
                    for (int fill = 0; fill < (1 << spread); ++fill)
                        table.skip[(code << spread) | fill] = static_cast<uint16_t>(moves << 5 | taken);
                }
            }
        }
        table.maxCode[length] = count ? code - 1 : -1;
        code <<= 1;
    }
    table.maxCode[17] = 0x7FFFFFFF;
    table.defined = true;
    return true;
}

// --- The coded data: bits first-bit-highest, a stuffed 0xFF taken as one, zeros past a marker.

class Bits {
public:
    Bits(const unsigned char* data, size_t size, size_t at) : data_(data), size_(size), at_(at) {}

    // At least 32 bits in hand.
    void Need()
    {
        if (count_ < 32)
            Fill();
    }
    uint32_t Peek(int count) const { return static_cast<uint32_t>(bits_ >> (64 - count)); }
    void Skip(int count)
    {
        bits_ <<= count;
        count_ -= count;
    }
    uint32_t Take(int count)
    {
        if (count == 0)
            return 0;
        const uint32_t value = Peek(count);
        Skip(count);
        return value;
    }
    // The symbol of the next code; -1 when the bits are no code of the table.
    int Decode(const Huffman& table)
    {
        const uint16_t entry = table.fast[Peek(kLookBits)];
        if (entry) {
            Skip(entry >> 8);
            return entry & 0xFF;
        }
        for (int length = kLookBits + 1; length <= 16; ++length) {
            const int32_t code = static_cast<int32_t>(Peek(length));
            if (code <= table.maxCode[length]) {
                Skip(length);
                const int32_t index = code + table.offset[length];
                return index >= 0 && index < 256 ? table.symbols[index] : -1;
            }
        }
        return -1;
    }
    // Past the bits of a restart interval to the restart marker: false when the next marker is another.
    bool Restart()
    {
        bits_ = 0;
        count_ = 0;
        marker_ = false;
        while (at_ + 1 < size_ && !(data_[at_] == 0xFF && data_[at_ + 1] != 0 && data_[at_ + 1] != 0xFF))
            ++at_;
        if (at_ + 1 >= size_ || data_[at_ + 1] < 0xD0 || data_[at_ + 1] > 0xD7)
            return false;
        at_ += 2;
        return true;
    }
    // The first byte not yet taken into the bits.
    size_t At() const { return at_; }

private:
    void Fill()
    {
        while (count_ <= 56) {
            unsigned byte = 0;
            if (!marker_ && at_ < size_) {
                byte = data_[at_];
                if (byte != 0xFF) {
                    ++at_;
                } else if (at_ + 1 < size_ && data_[at_ + 1] == 0) {
                    at_ += 2;
                } else {
                    marker_ = true;
                    byte = 0;
                }
            }
            bits_ |= static_cast<uint64_t>(byte) << (56 - count_);
            count_ += 8;
        }
    }

    const unsigned char* data_;
    size_t size_;
    size_t at_;
    uint64_t bits_ = 0;
    int count_ = 0;
    bool marker_ = false;
};

int32_t Extend(uint32_t value, int size)
{
    return size == 0 ? 0 : value < (1u << (size - 1)) ? static_cast<int32_t>(value) - (1 << size) + 1 : static_cast<int32_t>(value);
}

// From the first byte of a scan's coded data to the marker that ends it (restart markers and stuffed
// bytes belong to the data); the size of the bytes when none does.
size_t ScanEnd(const unsigned char* data, size_t size, size_t at)
{
    while (at + 1 < size) {
        if (data[at] == 0xFF) {
            const unsigned next = data[at + 1];
            if (next != 0 && next != 0xFF && (next < 0xD0 || next > 0xD7))
                return at;
        }
        ++at;
    }
    return size;
}

// --- The frame and its components, the first coefficient of every block.

struct Component {
    unsigned id = 0;
    int h = 1, v = 1;      // sampling factors
    unsigned table = 0;    // quantisation table
    int32_t quant = 0;     // the first entry of its table, taken at the component's first scan
    bool scanned = false;
    uint32_t blocksAcross = 0, blocksDown = 0;  // the blocks of its own samples
    uint32_t storedAcross = 0, storedDown = 0;  // with those that fill the last MCUs
    std::vector<int16_t> dc;  // the first coefficients of 8-bit samples lie within -2048 to 2047
    int32_t predicted = 0;
};

struct Decoder {
    Decoder(const unsigned char* bytes, size_t count, const std::function<bool()>& asked)
        : data(bytes), size(count), unwanted(asked)
    {
    }
    const unsigned char* data;
    size_t size;
    const std::function<bool()>& unwanted;

    bool progressive = false;
    bool framed = false;
    uint32_t width = 0, height = 0;
    int hMost = 1, vMost = 1;
    uint32_t mcusAcross = 0, mcusDown = 0;
    std::vector<Component> components;
    std::array<int32_t, 4> quantFirst{};
    std::array<bool, 4> quantDefined{};
    std::array<Huffman, 4> dcTables;
    std::array<Huffman, 4> acTables;
    uint32_t restartInterval = 0;
    int adobeTransform = -1;  // -1 without Adobe's marker
    bool jfif = false;

    unsigned Be16(size_t at) const { return data[at] << 8 | data[at + 1]; }
};

EighthOutcome ReadFrame(Decoder& d, unsigned marker, size_t at, size_t length)
{
    if (d.framed)
        return EighthOutcome::Damaged;
    // Huffman coding only: sequential (baseline or extended) and progressive.
    if (marker != 0xC0 && marker != 0xC1 && marker != 0xC2)
        return EighthOutcome::NotHandled;
    if (length < 6)
        return EighthOutcome::Damaged;
    const unsigned precision = d.data[at];
    d.height = d.Be16(at + 1);
    d.width = d.Be16(at + 3);
    const unsigned count = d.data[at + 5];
    if (precision != 8 || (count != 1 && count != 3))
        return EighthOutcome::NotHandled;
    if (d.width == 0 || d.height == 0 || length < 6 + 3 * static_cast<size_t>(count))
        return EighthOutcome::Damaged;
    d.progressive = marker == 0xC2;
    for (unsigned c = 0; c < count; ++c) {
        Component component;
        component.id = d.data[at + 6 + 3 * c];
        component.h = d.data[at + 7 + 3 * c] >> 4;
        component.v = d.data[at + 7 + 3 * c] & 15;
        component.table = d.data[at + 8 + 3 * c];
        if (component.h < 1 || component.h > 4 || component.v < 1 || component.v > 4 || component.table > 3)
            return EighthOutcome::Damaged;
        for (const Component& other : d.components)
            if (other.id == component.id)
                return EighthOutcome::Damaged;
        d.hMost = std::max(d.hMost, component.h);
        d.vMost = std::max(d.vMost, component.v);
        d.components.push_back(component);
    }
    d.mcusAcross = (d.width + 8 * d.hMost - 1) / (8 * d.hMost);
    d.mcusDown = (d.height + 8 * d.vMost - 1) / (8 * d.vMost);
    for (Component& c : d.components) {
        const uint64_t samplesAcross = (static_cast<uint64_t>(d.width) * c.h + d.hMost - 1) / d.hMost;
        const uint64_t samplesDown = (static_cast<uint64_t>(d.height) * c.v + d.vMost - 1) / d.vMost;
        c.blocksAcross = static_cast<uint32_t>((samplesAcross + 7) / 8);
        c.blocksDown = static_cast<uint32_t>((samplesDown + 7) / 8);
        c.storedAcross = std::max(c.blocksAcross, d.mcusAcross * c.h);
        c.storedDown = std::max(c.blocksDown, d.mcusDown * c.v);
        c.dc.assign(static_cast<size_t>(c.storedAcross) * c.storedDown, 0);
    }
    d.framed = true;
    return EighthOutcome::Decoded;
}

bool ReadHuffmanTables(Decoder& d, size_t at, size_t length)
{
    size_t offset = 0;
    while (offset < length) {
        if (length - offset < 17)
            return false;
        const unsigned id = d.data[at + offset];
        if ((id >> 4) > 1 || (id & 15) > 3)
            return false;
        const unsigned char* counts = d.data + at + offset + 1;
        size_t symbols = 0;
        for (int i = 0; i < 16; ++i)
            symbols += counts[i];
        if (symbols > 256 || length - offset - 17 < symbols)
            return false;
        Huffman& table = (id >> 4) ? d.acTables[id & 15] : d.dcTables[id & 15];
        if (!BuildHuffman(table, counts, d.data + at + offset + 17, symbols))
            return false;
        offset += 17 + symbols;
    }
    return true;
}

bool ReadQuantTables(Decoder& d, size_t at, size_t length)
{
    size_t offset = 0;
    while (offset < length) {
        const unsigned id = d.data[at + offset];
        const bool wide = (id >> 4) == 1;
        if ((id >> 4) > 1 || (id & 15) > 3 || length - offset < 1 + 64 * static_cast<size_t>(wide ? 2 : 1))
            return false;
        d.quantFirst[id & 15] = wide ? static_cast<int32_t>(d.Be16(at + offset + 1)) : d.data[at + offset + 1];
        d.quantDefined[id & 15] = true;
        offset += 1 + 64 * (wide ? 2 : 1);
    }
    return true;
}

struct ScanPart {
    Component* component;
    const Huffman* dc;
    const Huffman* ac;
};

// One block of a scan: its first coefficient kept, the others stepped over.
enum class BlockKind { Sequential, FirstDc, RefinedDc };

bool DecodeBlock(Bits& bits, const ScanPart& part, int16_t& dc, BlockKind kind, int last, int point)
{
    bits.Need();
    if (kind == BlockKind::RefinedDc) {
        if (bits.Take(1))
            dc = static_cast<int16_t>(dc | 1 << point);
        return true;
    }
    const int size = bits.Decode(*part.dc);
    if (size < 0 || size > 16)
        return false;
    bits.Need();
    // Damaged data may add up differences without bound: the sum wraps instead of overflowing.
    part.component->predicted = static_cast<int32_t>(static_cast<uint32_t>(part.component->predicted) +
                                                     static_cast<uint32_t>(Extend(bits.Take(size), size)));
    if (kind == BlockKind::FirstDc) {
        dc = static_cast<int16_t>(static_cast<uint32_t>(part.component->predicted) << point);
        return true;
    }
    dc = static_cast<int16_t>(part.component->predicted);
    const Huffman& ac = *part.ac;
    for (int k = 1; k <= last;) {
        bits.Need();
        const uint16_t step = ac.skip[bits.Peek(kLookBits)];
        if (step) {
            bits.Skip(step & 31);
            k += step >> 5;
            continue;
        }
        const int symbol = bits.Decode(ac);
        if (symbol < 0)
            return false;
        const int run = symbol >> 4, extra = symbol & 15;
        if (extra) {
            bits.Skip(extra);
            k += run + 1;
        } else if (run == 15) {
            k += 16;
        } else {
            break;
        }
    }
    return true;
}

// Decodes the first coefficients a scan holds, or steps over a scan that holds none; `at` from the
// first byte of its coded data to the marker that ends it.
EighthOutcome ReadScan(Decoder& d, size_t header, size_t length, size_t& at)
{
    if (!d.framed || length < 1)
        return EighthOutcome::Damaged;
    const unsigned count = d.data[header];
    if (count < 1 || count > 4 || length < 4 + 2 * static_cast<size_t>(count))
        return EighthOutcome::Damaged;
    const size_t tail = header + 1 + 2 * count;
    const unsigned first = d.data[tail], last = d.data[tail + 1];
    const unsigned high = d.data[tail + 2] >> 4, point = d.data[tail + 2] & 15;
    BlockKind kind = BlockKind::Sequential;
    if (d.progressive) {
        if (first != 0) {
            at = ScanEnd(d.data, d.size, at);  // the other coefficients: not needed
            return EighthOutcome::Decoded;
        }
        if (last != 0 || point > 13)
            return EighthOutcome::Damaged;
        kind = high == 0 ? BlockKind::FirstDc : BlockKind::RefinedDc;
    } else if (first != 0 || last > 63 || last < first) {
        return EighthOutcome::Damaged;
    }
    std::vector<ScanPart> parts;
    for (unsigned i = 0; i < count; ++i) {
        const unsigned id = d.data[header + 1 + 2 * i];
        const unsigned tables = d.data[header + 2 + 2 * i];
        Component* component = nullptr;
        for (Component& c : d.components)
            if (c.id == id)
                component = &c;
        if (!component || (tables >> 4) > 3 || (tables & 15) > 3)
            return EighthOutcome::Damaged;
        const Huffman* dc = &d.dcTables[tables >> 4];
        const Huffman* ac = &d.acTables[tables & 15];
        if ((kind != BlockKind::RefinedDc && !dc->defined) || (kind == BlockKind::Sequential && !ac->defined))
            return EighthOutcome::Damaged;
        if (!component->scanned) {
            if (!d.quantDefined[component->table])
                return EighthOutcome::Damaged;
            component->quant = d.quantFirst[component->table];
            component->scanned = true;
        }
        component->predicted = 0;
        parts.push_back({component, dc, ac});
    }
    // A scan of one component walks its blocks row by row; of several, the MCUs, each holding h x v
    // blocks of every component.
    const bool single = count == 1;
    const uint32_t across = single ? parts[0].component->blocksAcross : d.mcusAcross;
    const uint32_t down = single ? parts[0].component->blocksDown : d.mcusDown;
    Bits bits(d.data, d.size, at);
    uint32_t sinceRestart = 0;
    for (uint32_t row = 0; row < down; ++row) {
        if (d.unwanted && d.unwanted())
            return EighthOutcome::Unwanted;
        for (uint32_t column = 0; column < across; ++column) {
            if (d.restartInterval && sinceRestart == d.restartInterval) {
                if (!bits.Restart())
                    return EighthOutcome::Damaged;
                for (ScanPart& part : parts)
                    part.component->predicted = 0;
                sinceRestart = 0;
            }
            ++sinceRestart;
            for (const ScanPart& part : parts) {
                Component& c = *part.component;
                const int blocksAcross = single ? 1 : c.h, blocksDown = single ? 1 : c.v;
                for (int v = 0; v < blocksDown; ++v)
                    for (int h = 0; h < blocksAcross; ++h) {
                        const size_t x = single ? column : static_cast<size_t>(column) * c.h + h;
                        const size_t y = single ? row : static_cast<size_t>(row) * c.v + v;
                        int16_t& dc = c.dc[y * c.storedAcross + x];
                        if (!DecodeBlock(bits, part, dc, kind, static_cast<int>(last), static_cast<int>(point)))
                            return EighthOutcome::Damaged;
                    }
            }
        }
    }
    at = ScanEnd(d.data, d.size, bits.At());
    return EighthOutcome::Decoded;
}

uint32_t Channel(double value)
{
    return static_cast<uint32_t>(std::clamp(value, 0.0, 255.0) + 0.5);
}

void MakeRows(const Decoder& d, EighthRows& picture)
{
    const uint32_t width = (d.width + 7) / 8, height = (d.height + 7) / 8;
    picture.Begin(width, height);
    std::vector<uint32_t> row(width);
    // Three components are YCbCr, unless Adobe's marker (without JFIF's) says RGB, or, without either
    // marker, the components are named R, G and B.
    const bool rgb = d.components.size() == 3 && !d.jfif &&
                     (d.adobeTransform == 0 || (d.adobeTransform < 0 && d.components[0].id == 'R' &&
                                                d.components[1].id == 'G' && d.components[2].id == 'B'));
    // The block of each component a column of the result lies in.
    const size_t count = d.components.size();
    std::vector<std::vector<uint32_t>> columns(count);
    for (size_t i = 0; i < count; ++i) {
        const Component& c = d.components[i];
        columns[i].resize(width);
        for (uint32_t x = 0; x < width; ++x)
            columns[i][x] = std::min<uint32_t>(static_cast<uint32_t>(static_cast<uint64_t>(x) * c.h / d.hMost),
                                               c.storedAcross - 1);
    }
    std::vector<const int16_t*> rows(count);
    double levels[3] = {128, 128, 128};
    for (uint32_t y = 0; y < height; ++y) {
        for (size_t i = 0; i < count; ++i) {
            const Component& c = d.components[i];
            const size_t by = std::min<size_t>(static_cast<size_t>(y) * c.v / d.vMost, c.storedDown - 1);
            rows[i] = &c.dc[by * c.storedAcross];
        }
        for (uint32_t x = 0; x < width; ++x) {
            for (size_t i = 0; i < count; ++i)
                // A block's mean is its first coefficient over 8, about the level 128.
                levels[i] = std::clamp(128.0 + rows[i][columns[i][x]] * (d.components[i].quant / 8.0), 0.0, 255.0);
            uint32_t red, green, blue;
            if (count == 1) {
                red = green = blue = Channel(levels[0]);
            } else if (rgb) {
                red = Channel(levels[0]);
                green = Channel(levels[1]);
                blue = Channel(levels[2]);
            } else {
                const double luma = levels[0], cb = levels[1] - 128.0, cr = levels[2] - 128.0;
                red = Channel(luma + 1.402 * cr);
                green = Channel(luma - 0.344136 * cb - 0.714136 * cr);
                blue = Channel(luma + 1.772 * cb);
            }
            row[x] = 0xFF000000u | red << 16 | green << 8 | blue;
        }
        picture.Row(row.data());
    }
}

}  // namespace

EighthOutcome DecodeJpegEighth(const std::string& bytes, EighthRows& rows, const std::function<bool()>& unwanted)
{
    Decoder d(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), unwanted);
    if (d.size < 4 || d.data[0] != 0xFF || d.data[1] != 0xD8)
        return EighthOutcome::Damaged;
    size_t at = 2;
    bool scanned = false;
    for (;;) {
        if (at + 2 > d.size || d.data[at] != 0xFF)
            return EighthOutcome::Damaged;
        while (at < d.size && d.data[at] == 0xFF)
            ++at;
        if (at >= d.size)
            return EighthOutcome::Damaged;
        const unsigned marker = d.data[at++];
        if (marker == 0xD9)
            break;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (at + 2 > d.size)
            return EighthOutcome::Damaged;
        const size_t length = d.Be16(at);
        if (length < 2 || at + length > d.size)
            return EighthOutcome::Damaged;
        const size_t body = at + 2, bodyLength = length - 2;
        at += length;
        EighthOutcome outcome = EighthOutcome::Decoded;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            outcome = ReadFrame(d, marker, body, bodyLength);
        } else if (marker == 0xC4) {
            outcome = ReadHuffmanTables(d, body, bodyLength) ? outcome : EighthOutcome::Damaged;
        } else if (marker == 0xCC) {
            outcome = EighthOutcome::NotHandled;  // arithmetic coding's conditioning
        } else if (marker == 0xDB) {
            outcome = ReadQuantTables(d, body, bodyLength) ? outcome : EighthOutcome::Damaged;
        } else if (marker == 0xDD) {
            if (bodyLength < 2)
                return EighthOutcome::Damaged;
            d.restartInterval = d.Be16(body);
        } else if (marker == 0xE0) {
            d.jfif = d.jfif || (bodyLength >= 5 && std::string(reinterpret_cast<const char*>(d.data + body), 5) ==
                                                         std::string("JFIF\0", 5));
        } else if (marker == 0xEE) {
            if (bodyLength >= 12 && std::string(reinterpret_cast<const char*>(d.data + body), 5) == "Adobe")
                d.adobeTransform = d.data[body + 11];
        } else if (marker == 0xDA) {
            outcome = ReadScan(d, body, bodyLength, at);
            scanned = true;
        }
        if (outcome != EighthOutcome::Decoded)
            return outcome;
    }
    if (!d.framed || !scanned)
        return EighthOutcome::Damaged;
    if (d.unwanted && d.unwanted())
        return EighthOutcome::Unwanted;
    MakeRows(d, rows);
    return EighthOutcome::Decoded;
}
