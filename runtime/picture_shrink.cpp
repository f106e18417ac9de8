/*
 * Shrinks a picture by area averaging. Shares splits each source column between at most two result
 * columns. AddRows and AddBgrRows take source rows in order, sum each row into row_ by those
 * shares, and hand it to AddRowSums, which adds it into sums_ by the same split computed for rows.
 * Result divides each pixel's sum by the source area, the total weight every result pixel
 * collects.
 */
#include "runtime/picture_shrink.h"

#include <algorithm>

ShrunkSides SidesWithin(uint32_t width, uint32_t height, uint32_t boxWidth, uint32_t boxHeight)
{
    return {boxWidth > 0 ? std::min(width, boxWidth) : width, boxHeight > 0 ? std::min(height, boxHeight) : height};
}

// In units where a source pixel spans `result` and a result pixel spans `source`, source pixel s lies
// in [s x result, (s + 1) x result): in one result pixel, or split between two.
std::vector<PictureShrinker::Share> PictureShrinker::Shares(uint32_t source, uint32_t result)
{
    // Worked example, 3 source columns into 2: column 0 gives (first 0, 2, 0), column 1 gives (0,
    // 1, 1) and column 2 gives (1, 2, 0). Each result column collects 3 units, the source count.
    std::vector<Share> shares(source);
    for (uint32_t s = 0; s < source; ++s) {
        const uint64_t from = static_cast<uint64_t>(s) * result;
        const uint64_t to = from + result;
        Share& share = shares[s];
        share.first = static_cast<uint32_t>(from / source);
        const uint64_t boundary = (static_cast<uint64_t>(share.first) + 1) * source;
        share.inFirst = std::min(to, boundary) - from;
        share.inNext = to > boundary ? to - boundary : 0;
    }
    return shares;
}

PictureShrinker::PictureShrinker(uint32_t sourceWidth, uint32_t sourceHeight, uint32_t width, uint32_t height,
                                 uint32_t background)
    : sourceWidth_(std::max<uint32_t>(sourceWidth, 1)),
      sourceHeight_(std::max<uint32_t>(sourceHeight, 1)),
      width_(std::clamp<uint32_t>(width, 1, sourceWidth_)),
      height_(std::clamp<uint32_t>(height, 1, sourceHeight_)),
      background_(background & 0xFFFFFF),
      columns_(Shares(sourceWidth_, width_)),
      sums_(static_cast<size_t>(width_) * height_ * 3, 0),
      row_(static_cast<size_t>(width_) * 3, 0)
{
}

void PictureShrinker::AddRows(const uint32_t* rows, size_t stride, uint32_t count)
{
    const uint32_t backRed = background_ >> 16 & 0xFF, backGreen = background_ >> 8 & 0xFF, backBlue = background_ & 0xFF;
    // Rows past sourceHeight_ are dropped. rowsAdded_ advances only after AddRowSums, which reads
    // it as the index of the row being added.
    for (uint32_t r = 0; r < count && rowsAdded_ < sourceHeight_; ++r, ++rowsAdded_) {
        const uint32_t* pixels = rows + r * stride;
        // row_ holds a single source row's sums, so it is cleared before each row.
        std::fill(row_.begin(), row_.end(), 0);
        for (uint32_t x = 0; x < sourceWidth_; ++x) {
            const uint32_t pixel = pixels[x];
            uint32_t red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
            const uint32_t alpha = pixel >> 24;
            if (alpha != 0xFF) {
                // Blends over the background with rounding: 0x80 red over blue gives red
                // (255*128+127)/255 = 128 and blue (255*127+127)/255 = 127.
                red = (red * alpha + backRed * (255 - alpha) + 127) / 255;
                green = (green * alpha + backGreen * (255 - alpha) + 127) / 255;
                blue = (blue * alpha + backBlue * (255 - alpha) + 127) / 255;
            }
            const Share& share = columns_[x];
            uint64_t* first = &row_[static_cast<size_t>(share.first) * 3];
            first[0] += share.inFirst * red;
            first[1] += share.inFirst * green;
            first[2] += share.inFirst * blue;
            // inNext is set only when first+1 is still a result column, so first[3..5] stay inside
            // row_.
            if (share.inNext) {
                first[3] += share.inNext * red;
                first[4] += share.inNext * green;
                first[5] += share.inNext * blue;
            }
        }
        AddRowSums();
    }
}

void PictureShrinker::AddBgrRows(const uint8_t* rows, size_t stride, uint32_t count)
{
    for (uint32_t r = 0; r < count && rowsAdded_ < sourceHeight_; ++r, ++rowsAdded_) {
        const uint8_t* pixel = rows + r * stride;
        std::fill(row_.begin(), row_.end(), 0);
        for (uint32_t x = 0; x < sourceWidth_; ++x, pixel += 3) {
            const Share& share = columns_[x];
            uint64_t* first = &row_[static_cast<size_t>(share.first) * 3];
            // The bytes come blue, green, red, so pixel[2] is red; no alpha is read, so the pixels
            // count as opaque.
            first[0] += share.inFirst * pixel[2];
            first[1] += share.inFirst * pixel[1];
            first[2] += share.inFirst * pixel[0];
            if (share.inNext) {
                first[3] += share.inNext * pixel[2];
                first[4] += share.inNext * pixel[1];
                first[5] += share.inNext * pixel[0];
            }
        }
        AddRowSums();
    }
}

void PictureShrinker::AddRowSums()
{
    // The row's place among the result's rows, as a column's among its columns.
    const uint64_t from = static_cast<uint64_t>(rowsAdded_) * height_;
    // The same split as in Shares: the source row spans [rowsAdded_ x height_, that plus height_)
    // in units where a result row spans sourceHeight_.
    const uint32_t target = static_cast<uint32_t>(from / sourceHeight_);
    const uint64_t boundary = (static_cast<uint64_t>(target) + 1) * sourceHeight_;
    const uint64_t inFirst = std::min(from + height_, boundary) - from;
    const uint64_t inNext = from + height_ > boundary ? from + height_ - boundary : 0;
    uint64_t* sums = &sums_[static_cast<size_t>(target) * width_ * 3];
    for (size_t i = 0; i < row_.size(); ++i)
        sums[i] += inFirst * row_[i];
    if (inNext)
        for (size_t i = 0; i < row_.size(); ++i)
            sums[row_.size() + i] += inNext * row_[i];
}

std::vector<uint32_t> PictureShrinker::Result() const
{
    const uint64_t whole = static_cast<uint64_t>(sourceWidth_) * sourceHeight_;
    // Result rows wholly covered by the source rows taken so far.
    const uint32_t done = static_cast<uint32_t>(static_cast<uint64_t>(rowsAdded_) * height_ / sourceHeight_);
    // Every pixel starts as the opaque background, so rows from `done` on, including one that is
    // only partly summed, show the background.
    std::vector<uint32_t> pixels(static_cast<size_t>(width_) * height_, 0xFF000000u | background_);
    for (uint32_t y = 0; y < done; ++y)
        for (uint32_t x = 0; x < width_; ++x) {
            const uint64_t* sum = &sums_[(static_cast<size_t>(y) * width_ + x) * 3];
            // Rounds to the nearest value: four pixels 0, 255, 255, 0 shrunk into one sum to 510,
            // and (510 + 2) / 4 = 128.
            const auto mean = [whole](uint64_t total) { return static_cast<uint32_t>((total + whole / 2) / whole); };
            pixels[static_cast<size_t>(y) * width_ + x] = 0xFF000000u | mean(sum[0]) << 16 | mean(sum[1]) << 8 | mean(sum[2]);
        }
    return pixels;
}
