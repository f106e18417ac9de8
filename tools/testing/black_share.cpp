// bn_black_share PICTURE.png...: for each PNG, one line "<share> <path>", the share (0 to 1) of its
// pixels that are pure opaque black, which is what the screen shows where a window has not painted
// yet (tools/check-screenshots.sh reads the lines). Exits with 1 when a picture could not be read,
// after the others; the line of such a picture is left out.
//
// The test command checks some thousand pictures at its end; read with libpng directly this takes a
// fraction of ImageMagick's time, which kept the run waiting some seconds.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace {

// The share of pure black pixels, or -1 when the file is no PNG that could be read whole.
double BlackShare(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return -1;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Declared before the jump point so that a longjmp leaves them as they were.
    std::vector<png_byte> pixels;
    std::vector<png_bytep> rows;
    double share = -1;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        return -1;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    // Every picture as 8-bit RGBA rows, whatever its own format.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const size_t width = png_get_image_width(png, info);
    const size_t height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) == width * 4 && width > 0 && height > 0) {
        pixels.resize(width * 4 * height);
        for (size_t y = 0; y < height; ++y)
            rows.push_back(&pixels[y * width * 4]);
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
        unsigned long long black = 0;
        for (size_t i = 0; i < pixels.size(); i += 4)
            black += (pixels[i] | pixels[i + 1] | pixels[i + 2]) == 0 && pixels[i + 3] == 0xFF;
        share = static_cast<double>(black) / (static_cast<double>(width) * static_cast<double>(height));
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return share;
}

}  // namespace

int main(int argc, char** argv)
{
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        const double share = BlackShare(argv[i]);
        if (share < 0) {
            std::fprintf(stderr, "bn_black_share: %s is no PNG that could be read\n", argv[i]);
            ++failed;
            continue;
        }
        std::printf("%.6f %s\n", share, argv[i]);
    }
    return failed ? 1 : 0;
}
