#pragma once
// Pictures whose outline holds together but whose decoding costs far more than their file: a
// progressive JPEG of many empty scans (each scan costs the decoder a walk over every block, however
// little it holds) and a PNG of 16-bit channels (eight bytes a pixel once decoded). Written byte by
// byte, so the tests need no encoder.
#include <cstdint>
#include <string>

// A grey progressive JPEG of the sides: one scan of the DC values, then `emptyScans` scans of the AC
// values that end every block at once. It decodes to an even grey.
std::string ManyScanJpeg(uint32_t width, uint32_t height, uint32_t emptyScans);

// A GIF of a screen of the sides and `frames` images of one pixel each, every one with its graphic
// control extension, as an animation has: 23 bytes a frame.
std::string ManyFrameGif(uint32_t width, uint32_t height, uint32_t frames);

// A PNG of 16-bit red, green, blue and alpha, every pixel transparent black (its image data a
// deflate stream of repeated zeros, about 1 byte for 160 pixels).
std::string Rgba16Png(uint32_t width, uint32_t height);
