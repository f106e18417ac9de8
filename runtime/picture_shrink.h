#pragma once
// A picture made smaller by averaging: each pixel of the result is the mean of the source pixels its
// area covers (a source pixel split between two result pixels counts in each by its share), so no
// detail is dropped as it is when every n-th pixel is picked. The source comes in bands of rows from the
// top, so a large picture is never held whole a second time.
#include <cstddef>
#include <cstdint>
#include <vector>

// The sides a picture takes to fit a box: each side of the picture, but no larger than the box's
// (a side of 0 in the box leaves that side as it is). The picture is not kept in proportion: it shows
// stretched to the box.
struct ShrunkSides {
    uint32_t width = 0;
    uint32_t height = 0;
};
ShrunkSides SidesWithin(uint32_t width, uint32_t height, uint32_t boxWidth, uint32_t boxHeight);

class PictureShrinker {
public:
    // A result of width x height from a source of sourceWidth x sourceHeight (each side of the result
    // at least 1 and at most the source's, else clamped so); pixels that are not opaque are laid over
    // the background (0xRRGGBB).
    PictureShrinker(uint32_t sourceWidth, uint32_t sourceHeight, uint32_t width, uint32_t height, uint32_t background);

    uint32_t Width() const { return width_; }
    uint32_t Height() const { return height_; }

    // The next `count` source rows of 0xAARRGGBB pixels, `stride` pixels from one row to the next.
    // Rows past the source's last are ignored.
    void AddRows(const uint32_t* rows, size_t stride, uint32_t count);
    // The same for opaque rows of three bytes a pixel, blue, green and red, `stride` bytes from one row
    // to the next: the form a decoder gives a photo in.
    void AddBgrRows(const uint8_t* rows, size_t stride, uint32_t count);
    // The source rows taken so far.
    uint32_t RowsAdded() const { return rowsAdded_; }
    // The result as 0xFFRRGGBB pixels, rows top to bottom; rows the source has not reached yet are the
    // background.
    std::vector<uint32_t> Result() const;

private:
    struct Share {
        uint32_t first = 0;   // the result column or row the source one falls in first
        uint64_t inFirst = 0;  // its share there, and in the next one
        uint64_t inNext = 0;
    };
    static std::vector<Share> Shares(uint32_t source, uint32_t result);
    // Adds the row's sums (row_) to the result rows the next source row falls in.
    void AddRowSums();

    uint32_t sourceWidth_, sourceHeight_, width_, height_;
    uint32_t background_;
    std::vector<Share> columns_;
    std::vector<uint64_t> sums_;  // three per result pixel: red, green, blue
    std::vector<uint64_t> row_;   // one source row's sums over the result's columns
    uint32_t rowsAdded_ = 0;
};
