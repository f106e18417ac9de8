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

struct EighthPicture {
    uint32_t width = 0;   // the picture's sides divided by 8, rounded up
    uint32_t height = 0;
    std::vector<uint32_t> pixels;  // 0xFFRRGGBB, rows top to bottom
};

enum class EighthOutcome {
    Decoded,
    NotHandled,  // a kind of JPEG this decoder does not take
    Damaged,     // coded data that does not decode
    Unwanted,    // given up when asked
};

// The bytes must have a sound outline (runtime/picture_structure.h): the decoder relies on its segments
// lying inside the bytes. `unwanted`, when given, is asked between rows of blocks.
EighthOutcome DecodeJpegEighth(const std::string& bytes, EighthPicture& picture,
                               const std::function<bool()>& unwanted = {});
