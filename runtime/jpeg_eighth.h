#pragma once
// A JPEG decoded at an eighth of its sides, for a picture shown far smaller than it is (a photo as a
// thumbnail): a pixel of the result is the mean of an 8 x 8 block of the picture, which the block's first
// coefficient gives without the transform of the other 63. The coded data of a sequential JPEG is walked
// once, the other coefficients only stepped over; of a progressive JPEG only the scans of the first
// coefficients are read.
// It takes the JPEGs of cameras and image programs: Huffman coding, 8 bits a sample, one component (grey)
// or three (YCbCr, or RGB as Adobe's marker or the components' names say). Others (arithmetic coding, 12
// bits, lossless, CMYK) are not handled, and are left to the platform's decoder.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Where the rows of the result go, top to bottom, as they are made.
class EighthRows {
public:
    virtual ~EighthRows() = default;
    // Once, before the first row: the picture's sides divided by 8, rounded up.
    virtual void Begin(uint32_t width, uint32_t height) = 0;
    // Each row in turn: `width` pixels 0xFFRRGGBB.
    virtual void Row(const uint32_t* pixels) = 0;
};

// The result held whole.
struct EighthPicture : EighthRows {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint32_t> pixels;  // rows top to bottom

    void Begin(uint32_t w, uint32_t h) override
    {
        width = w;
        height = h;
        pixels.clear();
        pixels.reserve(static_cast<size_t>(w) * h);
    }
    void Row(const uint32_t* row) override { pixels.insert(pixels.end(), row, row + width); }
};

enum class EighthOutcome {
    Decoded,
    NotHandled,  // a kind of JPEG this decoder does not take
    Damaged,     // coded data that does not decode
    Unwanted,    // given up when asked
};

// The bytes must have a sound outline (runtime/picture_structure.h): the decoder relies on its segments
// lying inside the bytes. `unwanted`, when given, is asked between rows of blocks. The rows are given
// only once the data has decoded: a picture that fails gives none. Of the picture's data only the first
// coefficient of each block is held (two bytes a block), never the picture.
EighthOutcome DecodeJpegEighth(const std::string& bytes, EighthRows& rows, const std::function<bool()>& unwanted = {});
