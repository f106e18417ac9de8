#pragma once
// JPEGs written by the tests from pixels, in the shapes cameras and image programs write them: sequential
// or progressive, grey or YCbCr (or RGB named by Adobe's marker), chroma at full or half resolution,
// components in one scan or one scan each, restart markers, the first coefficient in one progressive scan
// or refined in several. A plain encoder (the transform worked out in full, fixed Huffman tables with codes
// up to 16 bits), written so that the tests need no library.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TestJpegShape {
    bool grey = false;           // one component (the pixels' green), else three
    bool rgb = false;            // three components as red, green and blue, Adobe's marker saying so
    int lumaH = 1, lumaV = 1;    // the first component's sampling; the others take 1 x 1
    bool progressive = false;
    int dcPoint = 0;             // progressive: the first coefficient's low bits sent in later scans
    bool oneScanEach = false;    // sequential: a scan for each component
    uint32_t restartInterval = 0;
    int dcQuant = 4;             // the first entry of the quantisation table (at least 2)
    int acQuant = 8;             // the others
};

// The pixels are 0xRRGGBB, rows top to bottom.
std::string TestJpeg(const std::vector<uint32_t>& pixels, uint32_t width, uint32_t height, const TestJpegShape& shape);
// The same with each pixel (0xRRGGBB) asked for, so that a photo of millions of pixels is never held whole.
std::string TestJpeg(const std::function<uint32_t(uint32_t x, uint32_t y)>& pixelAt, uint32_t width, uint32_t height,
                     const TestJpegShape& shape);

// The mean of each 8 x 8 block of the pixels (0xRRGGBB), the picture's last column and row repeated to
// fill the blocks at its edges: what a JPEG of the pixels shows at an eighth of its sides.
std::vector<uint32_t> BlockMeans(const std::vector<uint32_t>& pixels, uint32_t width, uint32_t height);
