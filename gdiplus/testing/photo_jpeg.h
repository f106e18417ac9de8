#pragma once
// A JPEG of the sides a camera's photo has (8000 x 6000 and the like), for what a parent's own photo
// does to the program. GDI+ must be started.
#include <cstdint>
#include <string>

// Smooth colours: red rises from left to right, green from top to bottom, blue falls from left to
// right; a few hundred kilobytes for 48 M pixels. Empty when it could not be encoded.
std::string PhotoJpeg(int width, int height);
// The same colours with a camera's grain (every pixel a little off, at random): megabytes for 48 M pixels,
// as a camera's photo is, every block with coefficients to decode.
std::string GrainyPhotoJpeg(int width, int height);
// The colour (0xRRGGBB) of the photo at a place, before the JPEG's loss.
uint32_t PhotoColourAt(int width, int height, int x, int y);
