/*
 * Builds animated GIF bytes in memory. MakeAnimatedGif writes the header, a four-entry global
 * palette and a looping application extension. Then, for each frame, it writes a control extension
 * with that frame's delay and a full-size image whose data comes from UncompressedLzw. PutWord
 * writes every 16-bit field. Frame i is filled with palette index i mod 4, so a fifth frame
 * repeats the first colour.
 */
#include "gdiplus/testing/gdip_test_support.h"

#include <objidl.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Writes the low byte first, as GIF fields are little-endian. Values above 0xFFFF keep only their
// low 16 bits.
void PutWord(std::string& out, int value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// LZW data of 2-bit colour indexes that never grows past 3-bit codes: a clear code before every
// second pixel keeps the table at its start.
std::string UncompressedLzw(int pixelCount, int colourIndex)
{
    // With a minimum code size of 2, codes 0 to 3 are colours, 4 clears the table and 5 ends the
    // data.
    const int clear = 4, end = 5;
    std::vector<int> codes;
    // For example, three pixels of index 1 give the codes 4, 1, 4, 1, 5.
    for (int i = 0; i < pixelCount; ++i) {
        if (i % 2 == 0)
            codes.push_back(clear);
        codes.push_back(colourIndex);
    }
    codes.push_back(end);
    std::string bytes;
    unsigned int buffer = 0;
    int bits = 0;
    // Codes are packed low bit first, 3 bits each. For example, 4 then 1 gives 12 in 6 bits. The
    // next 4 makes 268 in 9 bits, so byte 0x0C is emitted and 1 bit is carried.
    for (int code : codes) {
        buffer |= static_cast<unsigned int>(code) << bits;
        bits += 3;
        while (bits >= 8) {
            bytes.push_back(static_cast<char>(buffer & 0xFF));
            buffer >>= 8;
            bits -= 8;
        }
    }
    // Any leftover bits go out in a final byte padded with zeros.
    if (bits > 0)
        bytes.push_back(static_cast<char>(buffer & 0xFF));
    std::string blocks;
    // The bytes are cut into sub-blocks of at most 255, each preceded by its length; a zero-length
    // block closes the data.
    for (size_t at = 0; at < bytes.size(); at += 255) {
        const size_t size = std::min<size_t>(255, bytes.size() - at);
        blocks.push_back(static_cast<char>(size));
        blocks.append(bytes, at, size);
    }
    blocks.push_back('\0');
    return blocks;
}

}  // namespace

std::string MakeAnimatedGif(int width, int height, const std::vector<uint32_t>& frameColours,
                            const std::vector<int>& delays)
{
    // Up to four colours: the palette holds the frame colours in order.
    std::string gif = "GIF89a";
    PutWord(gif, width);
    PutWord(gif, height);
    gif += "\xF1";  // global colour table of 4 entries
    gif.push_back('\0');
    gif.push_back('\0');
    // The palette always has four entries, and missing colours are written as 0.
    for (size_t i = 0; i < 4; ++i) {
        const uint32_t rgb = i < frameColours.size() ? frameColours[i] : 0;
        gif.push_back(static_cast<char>((rgb >> 16) & 0xFF));
        gif.push_back(static_cast<char>((rgb >> 8) & 0xFF));
        gif.push_back(static_cast<char>(rgb & 0xFF));
    }
    // A NETSCAPE2.0 extension with a loop count of 0, which viewers read as looping forever.
    gif += std::string("\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01\x00\x00\x00", 19);
    for (size_t frame = 0; frame < frameColours.size(); ++frame) {
        // A four-byte control block with packed field 0, followed by the delay, a transparent
        // index of 0 and a terminator.
        gif += std::string("\x21\xF9\x04\x00", 4);
        PutWord(gif, frame < delays.size() ? delays[frame] : 0);
        gif += std::string("\x00\x00", 2);
        // The image descriptor places the image at (0, 0) at full size, with no local colour
        // table.
        gif.push_back('\x2C');
        PutWord(gif, 0);
        PutWord(gif, 0);
        PutWord(gif, width);
        PutWord(gif, height);
        gif.push_back('\0');
        gif.push_back('\x02');  // minimum code size
        gif += UncompressedLzw(width * height, static_cast<int>(frame % 4));
    }
    gif.push_back('\x3B');
    return gif;
}
