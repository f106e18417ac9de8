// The skin settings window as a parent uses it: a picture skin chosen from the thumbnails, the second
// page of thumbnails, and a colour skin mixed on the colour page from a scheme swatch, a grid cell and
// a slider (with the keyboard), then applied. Each look is checked where a person looks: one row of tabs, a page of its
// own thumbnails, a colour grid that shows its colours.
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "gdiplus/testing/photo_jpeg.h"
#include "runtime/picture_structure.h"
#include "runtime/testing/hostile_pictures.h"
#include "runtime/testing/test_jpeg.h"
#include "tools/journey/journeys/journey_checks.h"
#include "tools/journey/journeys/journeys.h"
#include "tools/journey/input/real_input.h"
#include "tools/journey/shared/remote_controls.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

// What the checks read (offsets from the window's top-left corner): the page control lies at (8, 63),
// the thumbnail area at (6, 6) in it with 95 x 60 thumbnails 99 across and 84 down, their names 2
// below; the colour grid's 16 x 16 cells 17 apart from (30, 4) of the page, the 16 x 15 scheme
// swatches 16 apart at (6, 4).
constexpr int kPageLeft = 8;
constexpr int kPageTop = 63;
POINT ThumbnailCentre(int row, int column) { return {kPageLeft + 6 + column * 99 + 47, kPageTop + 6 + row * 84 + 30}; }
POINT GridCellCentre(int row, int column) { return {kPageLeft + 30 + column * 17 + 8, kPageTop + 4 + row * 17 + 8}; }
POINT SwatchCentre(int k) { return {kPageLeft + 6 + 8, kPageTop + 4 + (k - 1) * 16 + 7}; }
POINT PreviewCentre() { return {kPageLeft + 329 + 136 + 58, kPageTop + 7 + 172 + 26}; }

// What the clicks aim at, as a person sees it: a thumbnail of the grid of thumbnails, a cell of the
// colour grid, a swatch of the column of schemes (each a label of its own size), a tab of the strip
// by its caption.
Target Thumbnail(int row, int column) { return GridCell("Static", SIZE{95, 60}, row, column); }
Target ColourCell(int row, int column) { return GridCell("Static", SIZE{16, 16}, row, column); }
Target Swatch(int k) { return GridCell("Static", SIZE{16, 15}, k - 1, 0); }
Target StripItem(const std::string& caption) { return DrawnItem(caption); }

bool NearWhite(COLORREF c) { return GetRValue(c) > 225 && GetGValue(c) > 225 && GetBValue(c) > 225; }
bool Near(COLORREF a, COLORREF b)
{
    auto close = [](int x, int y) { return x - y <= 8 && y - x <= 8; };
    return close(GetRValue(a), GetRValue(b)) && close(GetGValue(a), GetGValue(b)) && close(GetBValue(a), GetBValue(b));
}
std::string Hex(COLORREF c)
{
    char text[16];
    snprintf(text, sizeof text, "%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// The skin window's pixels as the screen shows them now, read at offsets of the window.
class WindowPixels {
public:
    explicit WindowPixels(Session& session)
    {
        HWND window = session.WaitForWindow(kSkins);
        RECT frame = {};
        if (!window || !GetWindowRect(window, &frame))
            return;
        width_ = frame.right - frame.left;
        height_ = frame.bottom - frame.top;
        pixels_ = ScreenPixels(frame);
    }
    // COLORREF at an offset; white outside the window.
    COLORREF At(POINT p) const
    {
        if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_ || pixels_.empty())
            return RGB(255, 255, 255);
        return pixels_[static_cast<size_t>(p.y) * width_ + p.x];
    }
    // Every pixel of a rectangle passes the test; the reason names the first that does not.
    bool All(RECT area, bool (*test)(COLORREF), const std::string& what, std::string& reason) const
    {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (!test(At(POINT{x, y}))) {
                    reason = what + ": " + Hex(At(POINT{x, y})) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                    return false;
                }
        return true;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<COLORREF> pixels_;
};

// Cells of the colour grid and the colours they must show.
struct Shown {
    POINT place;
    COLORREF colour;
    const char* what;
};
Step Shows(const std::string& name, std::vector<Shown> expected)
{
    return Verify(name, [expected](Session& session, std::string& reason) {
        // A moment for the paint a click started, as a person's eye takes.
        const DWORD end = GetTickCount() + 1000;
        for (;;) {
            const WindowPixels shown(session);
            bool all = true;
            for (const Shown& e : expected) {
                const COLORREF c = shown.At(e.place);
                if (!Near(c, e.colour)) {
                    reason = std::string(e.what) + " shows " + Hex(c) + " instead of " + Hex(e.colour);
                    all = false;
                    break;
                }
            }
            if (all || static_cast<int>(end - GetTickCount()) <= 0)
                return all;
            Sleep(50);
        }
    }, {kSkins});
}

Step HasTexts(const std::string& name, std::vector<std::string> texts)
{
    return Verify(name, [texts](Session& session, std::string& reason) {
        HWND window = session.WaitForWindow(kSkins);
        for (const std::string& text : texts)
            if (!window || !FindByText(window, text)) {
                reason = "no \"" + text + "\" in the window";
                return false;
            }
        return true;
    }, {kSkins});
}

COLORREF Rgb(int r, int g, int b) { return RGB(r, g, b); }

// A parent's photo: the sides of a camera's.
constexpr int kPhotoWidth = 8000;
constexpr int kPhotoHeight = 6000;

// The skin folders of the session's program, in the order Dskin.xml lists them.
std::vector<std::string> SkinFolders(const Session& session)
{
    std::vector<std::string> folders;
    HANDLE file = CreateFileA((session.folder + "\\Dskin\\Dskin.xml").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return folders;
    std::string xml(1 << 20, '\0');
    DWORD read = 0;
    ReadFile(file, &xml[0], static_cast<DWORD>(xml.size()), &read, nullptr);
    CloseHandle(file);
    xml.resize(read);
    // Each skin is an element of the root whose text is its folder: <x>folder</x>.
    for (size_t close = xml.find("</"); close != std::string::npos; close = xml.find("</", close + 2)) {
        const size_t open = xml.rfind('>', close);
        if (open == std::string::npos)
            break;
        const std::string text = xml.substr(open + 1, close - open - 1);
        if (text.find_first_not_of(" \t\r\n") != std::string::npos)
            folders.push_back(text);
    }
    return folders;
}

bool WriteBytes(const std::string& path, const std::string& bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD done = 0;
    const bool ok = file != INVALID_HANDLE_VALUE &&
                    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) && done == bytes.size();
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return ok;
}

// Writes the pictures over the thumbnail (small.jpg) and the picture (bk.jpg) of the skins, in the order
// of their list: the nth skin takes the nth of each, or the last of each when there are fewer; with none
// given, the skins keep their own.
Step PicturesAsSkins(const std::string& name, std::function<std::vector<std::string>()> thumbnails,
                     std::function<std::vector<std::string>()> pictures, const std::string& what)
{
    return Verify(name, [=](Session& session, std::string& reason) {
        const std::vector<std::string> smalls = thumbnails();
        const std::vector<std::string> bigs = pictures();
        const std::vector<std::string> folders = SkinFolders(session);
        size_t written = 0;
        for (size_t i = 0; i < folders.size(); ++i) {
            const std::string skin = session.folder + "\\Dskin\\" + folders[i];
            if (!smalls.empty())
                written += WriteBytes(skin + "\\small.jpg", smalls[std::min(i, smalls.size() - 1)]) ? 1 : 0;
            if (!bigs.empty())
                written += WriteBytes(skin + "\\bk.jpg", bigs[std::min(i, bigs.size() - 1)]) ? 1 : 0;
        }
        std::printf("    %s as %zu skin pictures\n", what.c_str(), written);
        const size_t kinds = (smalls.empty() ? 0 : 1) + (bigs.empty() ? 0 : 1);
        if (folders.size() < 18 || written < kinds * folders.size()) {
            reason = "the pictures could not be laid out as the skins' pictures";
            return false;
        }
        return true;
    }, {kMain});
}

// Writes the photo over the thumbnail and the picture of every skin of the session's program.
Step PhotosAsSkins()
{
    const auto photo = [] { return std::vector<std::string>{PhotoJpeg(kPhotoWidth, kPhotoHeight)}; };
    return PicturesAsSkins("photos-as-skins", photo, photo,
                           "a photo of " + std::to_string(kPhotoWidth) + " x " + std::to_string(kPhotoHeight));
}

// The thumbnail at the row and column shows the photo (its centre's colour).
bool ShowsPhoto(const WindowPixels& shown, int row, int column)
{
    const COLORREF c = shown.At(ThumbnailCentre(row, column));
    const uint32_t photo = PhotoColourAt(kPhotoWidth, kPhotoHeight, kPhotoWidth / 2, kPhotoHeight / 2);
    const auto close = [](int a, int b) { return a - b <= 24 && b - a <= 24; };
    return close(GetRValue(c), static_cast<int>(photo >> 16)) && close(GetGValue(c), static_cast<int>(photo >> 8 & 0xFF)) &&
           close(GetBValue(c), static_cast<int>(photo & 0xFF));
}

// Opens 换皮肤 over skins whose thumbnails are photos: the window shows and answers, goes on answering
// while the thumbnails come, and shows the 18 photos of its first page. Says how long it took to answer
// and to show them, and the program's peak memory: how fast is the benchmark's to judge (in CPU time),
// the waits here only guard against a hang, with room for a machine that gives the program a quarter
// of a core.
Step OpenSkinsOfPhotos()
{
    return Verify("open-skins-of-photos", [](Session& session, std::string& reason) {
        constexpr DWORD kHangMilliseconds = 120000;
        POINT at = {};
        HWND button = nullptr;
        if (!session.Resolve(kMain, CaptionButton("换皮肤"), at, button, reason))
            return false;
        const DWORD start = GetTickCount();
        ClickAt(at);
        HWND window = session.WaitForWindow(kSkins, kHangMilliseconds);
        const long first = window ? AnswerMs(window, kHangMilliseconds) : -1;
        const DWORD opened = GetTickCount() - start;
        Pinger pinger({window});
        bool all = false;
        while (window && !all && GetTickCount() - start < kHangMilliseconds) {
            const WindowPixels shown(session);
            all = true;
            for (int i = 0; i < 18 && all; ++i)
                all = ShowsPhoto(shown, i / 6, i % 6);
            Sleep(100);
        }
        const long longest = pinger.Stop();
        std::printf("    换皮肤 answered %lu ms after the click; then at most %ld ms to answer while the thumbnails came, "
                    "all shown after %lu ms; peak working set %.0f MB\n",
                    static_cast<unsigned long>(opened), longest, static_cast<unsigned long>(GetTickCount() - start),
                    PeakMb(session));
        if (!window || first < 0) {
            reason = "the skin settings window did not show and answer";
            return false;
        }
        if (longest > kHungWindowMilliseconds) {
            reason = "the program did not answer for " + std::to_string(longest) + " ms";
            return false;
        }
        if (!all) {
            int shown = 0;
            const WindowPixels pixels(session);
            for (int i = 0; i < 18; ++i)
                shown += ShowsPhoto(pixels, i / 6, i % 6) ? 1 : 0;
            reason = "the thumbnails do not show the photos: " + std::to_string(shown) + " of 18 after " +
                     std::to_string(kHangMilliseconds / 1000) + " s";
            return false;
        }
        return true;
    }, {kSkins});
}

// Chooses the first photo as the skin: the windows go on answering, and the main window takes the
// photo's corner once it is ready.
Step ChoosePhotoSkin()
{
    return Verify("choose-photo-skin", [](Session& session, std::string& reason) {
        HWND main = session.WaitForWindow(kMain);
        POINT at = {};
        HWND thumbnail = nullptr;
        RECT caption = {};
        if (!main || !GetWindowRect(main, &caption) || !session.Resolve(kSkins, Thumbnail(0, 0), at, thumbnail, reason))
            return false;
        caption.bottom = caption.top + 40;
        caption.right = caption.left + 200;
        const std::vector<COLORREF> before = ScreenPixels(caption);
        HWND skins = session.WaitForWindow(kSkins);
        Pinger pinger({main, skins});
        const DWORD start = GetTickCount();
        ClickAt(at);
        bool changed = false;
        while (!changed && GetTickCount() - start < 60000) {
            changed = ScreenPixels(caption) != before;
            Sleep(100);
        }
        const long longest = pinger.Stop();
        std::printf("    the photo skin showed %lu ms after the click; the windows answered within %ld ms meanwhile; "
                    "peak working set %.0f MB\n",
                    static_cast<unsigned long>(GetTickCount() - start), longest, PeakMb(session));
        if (longest > kHungWindowMilliseconds) {
            reason = "the program did not answer for " + std::to_string(longest) + " ms";
            return false;
        }
        if (!changed) {
            reason = "the main window's caption did not take the photo";
            return false;
        }
        return true;
    }, {kMain, kSkins});
}

// How long 换皮肤 took to come up and answer with the shipped skins, in this journey: the machine's pace.
// A bound of the costly pictures' steps is at least three times that, so that a machine that other work
// keeps busy stretches the bound as it stretches the program, while a window held by a decode (seconds
// per picture) still misses it. 0 until measured.
long g_shippedSkinsOpenMs = 0;

int PacedBound(int bound) { return static_cast<int>(std::max<long>(bound, 3 * g_shippedSkinsOpenMs)); }

// Clicks 换皮肤 and measures how long the window takes to come up and answer; a bound in ms.
long OpenSkinsAndMeasure(Session& session, std::string& reason)
{
    POINT at = {};
    HWND button = nullptr;
    if (!session.Resolve(kMain, CaptionButton("换皮肤"), at, button, reason))
        return -1;
    const DWORD start = GetTickCount();
    ClickAt(at);
    HWND window = session.WaitForWindow(kSkins, 120000);
    const long first = window ? AnswerMs(window, 120000) : -1;
    if (!window || first < 0) {
        reason = "the skin settings window did not show and answer";
        return -1;
    }
    return static_cast<long>(GetTickCount() - start);
}

// Opens 换皮肤 with the shipped skins and closes it again: the pace the costly pictures' bounds take.
Step MeasureShippedSkinsOpening(const std::string& name)
{
    return Verify(name, [](Session& session, std::string& reason) {
        const long opened = OpenSkinsAndMeasure(session, reason);
        if (opened < 0)
            return false;
        g_shippedSkinsOpenMs = opened;
        std::printf("    换皮肤 with the shipped skins answered %ld ms after the click\n", opened);
        HWND window = session.WaitForWindow(kSkins);
        PressKey(VK_ESCAPE);
        if (!WaitUntilGone(window, kCloseMilliseconds)) {
            reason = "Escape did not close 换皮肤";
            return false;
        }
        return true;
    }, {kMain});
}

// Clicks 换皮肤 and measures how long the window takes to come up and answer; a bound in ms (paced).
Step OpenSkinsWithin(int bound, const std::string& name)
{
    return Verify(name, [bound](Session& session, std::string& reason) {
        const long opened = OpenSkinsAndMeasure(session, reason);
        if (opened < 0)
            return false;
        const int paced = PacedBound(bound);
        std::printf("    换皮肤 answered %ld ms after the click (bound %d ms)\n", opened, paced);
        if (opened > paced) {
            reason = "换皮肤 took " + std::to_string(opened) + " ms to answer";
            return false;
        }
        return true;
    }, {kSkins});
}

// Clicks a thumbnail as the skin while another thread asks both windows: they answer within the bound.
Step ChooseSkinAnswering(int row, int column, const std::string& name)
{
    return Verify(name, [row, column](Session& session, std::string& reason) {
        HWND main = session.WaitForWindow(kMain);
        HWND skins = session.WaitForWindow(kSkins);
        POINT at = {};
        HWND thumbnail = nullptr;
        if (!main || !skins || !session.Aim(kSkins, Thumbnail(row, column), at, thumbnail, reason))
            return false;
        Pinger pinger({main, skins});
        ClickAt(at);
        // A second of what follows the click, then until both windows answer.
        Sleep(1000);
        AnswerMs(main, 120000);
        AnswerMs(skins, 120000);
        const long longest = pinger.Stop();
        std::printf("    the windows answered within %ld ms after the click\n", longest);
        if (longest > kHungWindowMilliseconds) {
            reason = "the program did not answer for " + std::to_string(longest) + " ms";
            return false;
        }
        return true;
    }, {kMain, kSkins});
}

// Closes the main window with its close button: the program ends within the bound (ms) of the click.
Step CloseMainAndEndWithin(int bound, const std::string& name)
{
    return Verify(name, [bound](Session& session, std::string& reason) {
        POINT at = {};
        HWND button = nullptr;
        if (!session.Aim(kMain, CaptionButton("关闭"), at, button, reason))
            return false;
        const DWORD start = GetTickCount();
        ClickAt(at);
        const bool ended = session.program && session.program->WaitForExit(120000);
        const DWORD took = GetTickCount() - start;
        const int paced = PacedBound(bound);
        std::printf("    the program ended %lu ms after the close (bound %d ms)\n", static_cast<unsigned long>(took), paced);
        session.windows.clear();
        if (!ended || session.program->ExitCode() != 0) {
            reason = "the program did not end with code 0";
            return false;
        }
        if (static_cast<int>(took) > paced) {
            reason = "the program took " + std::to_string(took) + " ms to end after the close";
            return false;
        }
        return true;
    });
}

// Opens 换皮肤 and closes it with Escape, again and again, as fast as the window comes: the program's
// peak working set stays under the bound (MB), as the pictures of each closed window are not decoded.
Step OpenAndCloseSkins(int times, double boundMb, const std::string& name)
{
    return Verify(name, [times, boundMb](Session& session, std::string& reason) {
        const DWORD start = GetTickCount();
        for (int i = 0; i < times; ++i) {
            POINT at = {};
            HWND button = nullptr;
            if (!session.Aim(kMain, CaptionButton("换皮肤"), at, button, reason))
                return false;
            ClickAt(at);
            HWND window = session.WaitForWindow(kSkins, 120000);
            if (!window || !WaitUntilForeground(window, kAnswerMilliseconds)) {
                reason = "换皮肤 did not come up the " + std::to_string(i + 1) + ". time";
                return false;
            }
            PressKey(VK_ESCAPE);
            if (!WaitUntilGone(window, kCloseMilliseconds)) {
                reason = "Escape did not close 换皮肤 the " + std::to_string(i + 1) + ". time";
                return false;
            }
        }
        const DWORD took = GetTickCount() - start;
        // The decodes under way when the window closed end meanwhile.
        Sleep(3000);
        const double peak = PeakMb(session);
        std::printf("    换皮肤 opened and closed %d times in %lu ms; peak working set %.0f MB (bound %.0f MB)\n", times,
                    static_cast<unsigned long>(took), peak, boundMb);
        if (peak <= 0 || peak > boundMb) {
            reason = "the peak working set was " + std::to_string(static_cast<int>(peak)) + " MB";
            return false;
        }
        return true;
    });
}

// A JPEG of 1024 x 1024 with 10,000 empty scans (130 KB) took the decoder 11-16 s.
std::string ScansJpeg(uint32_t side, uint32_t scans) { return ManyScanJpeg(side, side, scans); }

// A progressive JPEG of a camera's photo, its colours with grain, chroma halved both ways.
std::string ProgressivePhoto()
{
    TestJpegShape shape;
    shape.progressive = true;
    shape.lumaH = shape.lumaV = 2;
    shape.dcPoint = 1;
    shape.acQuant = 6;
    return TestJpeg(
        [](uint32_t x, uint32_t y) {
            const uint32_t colour = PhotoColourAt(kPhotoWidth, kPhotoHeight, static_cast<int>(x), static_cast<int>(y));
            const uint32_t grain = ((x * 2654435761u) ^ (y * 40503u)) >> 29;  // 0 to 7
            return colour + grain * 0x010101u;
        },
        kPhotoWidth, kPhotoHeight, shape);
}

// Hostile pictures as every skin's thumbnail and picture: 换皮肤 opens within the bound, the windows
// answer when such a skin is chosen, and a close ends the program within the bound.
Journey HostileSkinsJourney(const std::string& name, std::function<std::string()> picture, const std::string& what)
{
    constexpr int kOpenBoundMs = 2000;
    constexpr int kEndBoundMs = 2000;
    const auto pictures = [picture] { return std::vector<std::string>{picture()}; };
    return {name,
            {
                LayOut({}),
                Launch(),
                MeasureShippedSkinsOpening("open-shipped-skins"),
                PicturesAsSkins("pictures-as-skins", pictures, pictures, what),
                OpenSkinsWithin(kOpenBoundMs, "open-skins"),
                ChooseSkinAnswering(0, 0, "choose-skin"),
                CloseWindow(kSkins, CloseWay::CloseButton, "close-skins"),
                CloseMainAndEndWithin(kEndBoundMs, "close-ends-at-once"),
            }};
}

}  // namespace

// Pictures that cost far more to decode than their files are refused, as damaged ones are (a blank
// thumbnail, no skin picture): thumbnails of JPEGs of 10,000 and 1,000 scans and a PNG of 16-bit
// channels at the pixel cap, and skin pictures of 10,000 scans. 换皮肤 opens at once, the windows answer
// when such a skin is chosen, and a close ends the program at once. Then photos in the background: a
// close while they are decoded ends the program at once, and 换皮肤 opened and closed ten times keeps
// the memory of one decode.
std::vector<Journey> CostlyPictureJourneys()
{
    constexpr int kOpenBoundMs = 2000;
    constexpr int kEndBoundMs = 2000;
    const auto none = [] { return std::vector<std::string>{}; };
    return {HostileSkinsJourney("skins-of-gifs-of-100000-frames", [] { return ManyFrameGif(16, 16, 100000); },
                                "a GIF of 100,000 frames of one pixel (2.3 MB)"),
            HostileSkinsJourney("skins-of-gifs-of-600000-frames", [] { return ManyFrameGif(16, 16, 600000); },
                                "a GIF of 600,000 frames of one pixel (13.8 MB)"),
            HostileSkinsJourney("skins-of-gifs-of-the-most-frames", [] { return ManyFrameGif(16, 16, kGifMostFrames); },
                                "a GIF of the most frames taken, of one pixel"),
            HostileSkinsJourney("skins-of-progressive-photos", ProgressivePhoto,
                                "a progressive JPEG of 8000 x 6000"),
            {"skins-of-many-scans",
             {
                 LayOut({}),
                 Launch(),
                 MeasureShippedSkinsOpening("open-shipped-skins"),
                 PicturesAsSkins(
                     "thumbnails-of-many-scans",
                     [] {
                         return std::vector<std::string>{ScansJpeg(1024, 10000), Rgba16Png(8192, 8192), ScansJpeg(1024, 1000)};
                     },
                     none, "JPEGs of 1024 x 1024 in 10,000 and 1,000 scans and a 16-bit PNG of 8192 x 8192"),
                 OpenSkinsWithin(kOpenBoundMs, "open-skins-of-many-scans"),
                 CloseWindow(kSkins, CloseWay::CloseButton, "close-skins"),
                 CloseMainAndEndWithin(kEndBoundMs, "close-ends-at-once"),
             }},
            {"skin-picture-of-many-scans",
             {
                 LayOut({}),
                 Launch(),
                 MeasureShippedSkinsOpening("open-shipped-skins"),
                 PicturesAsSkins("skin-pictures-of-many-scans", none,
                                 [] { return std::vector<std::string>{ScansJpeg(1024, 10000)}; },
                                 "a JPEG of 1024 x 1024 in 10,000 scans"),
                 OpenSkinsWithin(kOpenBoundMs, "open-skins"),
                 ChooseSkinAnswering(0, 0, "choose-skin-of-many-scans"),
                 CloseWindow(kSkins, CloseWay::CloseButton, "close-skins"),
                 CloseMainAndEndWithin(kEndBoundMs, "close-ends-at-once"),
             }},
            {"close-while-a-skin-picture-decodes",
             {
                 LayOut({}),
                 Launch(),
                 MeasureShippedSkinsOpening("open-shipped-skins"),
                 PicturesAsSkins("skin-pictures-of-many-scans", none,
                                 [] { return std::vector<std::string>{ScansJpeg(2048, 10000)}; },
                                 "a JPEG of 2048 x 2048 in 10,000 scans"),
                 OpenSkinsWithin(kOpenBoundMs, "open-skins"),
                 ChooseSkinAnswering(0, 0, "choose-skin-of-many-scans"),
                 CloseWindow(kSkins, CloseWay::CloseButton, "close-skins"),
                 CloseMainAndEndWithin(kEndBoundMs, "close-ends-at-once"),
             }},
            {"close-while-photos-decode",
             {
                 LayOut({}),
                 Launch(),
                 MeasureShippedSkinsOpening("open-shipped-skins"),
                 PhotosAsSkins(),
                 OpenSkinsWithin(kOpenBoundMs, "open-skins-of-photos"),
                 ChooseSkinAnswering(0, 0, "choose-photo-skin"),
                 CloseWindow(kSkins, CloseWay::CloseButton, "close-skins"),
                 CloseMainAndEndWithin(kEndBoundMs, "close-ends-while-decoding"),
             }},
            {"skins-of-photos-opened-and-closed",
             {
                 LayOut({}),
                 Launch(),
                 MeasureShippedSkinsOpening("open-shipped-skins"),
                 PhotosAsSkins(),
                 OpenAndCloseSkins(10, 600, "open-and-close-ten-times"),
                 CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                 ExpectExit(0, 20000, "process-ends"),
             }}};
}

// Photos of a camera's size as the skins' pictures.
std::vector<Journey> SkinPhotoJourneys()
{
    return {{"skins-of-photos",
             {
                 LayOut({}),
                 Launch(),
                 MeasureShippedSkinsOpening("open-shipped-skins"),
                 PhotosAsSkins(),
                 OpenSkinsOfPhotos(),
                 ChoosePhotoSkin(),
                 ClickOn(kSkins, UnitWithText("下一页"), "next-page-of-photos"),
                 CloseWindow(kSkins, CloseWay::CloseButton, "close-skins"),
                 CloseWindow(kMain, CloseWay::CloseButton, "close-main"),
                 ExpectExit(0, 20000, "process-ends"),
             }}};
}

const JourneyFile kSkinPhotoFile("16-skin-photos", SkinPhotoJourneys);
const JourneyFile kCostlyPictureFile("16-skin-pictures-costly", CostlyPictureJourneys);

std::vector<Step> ApplyColourSkinSteps(int swatch, int row, int column, const std::string& tag)
{
    return {
        ClickOn(kMain, CaptionButton("换皮肤"), "open-skins-" + tag).Shows(kSkins),
        ClickOn(kSkins, StripItem("颜色换肤"), "colour-tab-" + tag),
        ClickOn(kSkins, Swatch(swatch), "swatch-" + tag),
        ClickOn(kSkins, ColourCell(row, column), "cell-" + tag),
        ClickOn(kSkins, UnitWithText("确定"), "apply-" + tag),
        CloseWindow(kSkins, CloseWay::CloseButton, "close-skins-" + tag),
    };
}

std::vector<Step> ApplyPictureSkinSteps(int row, int column, const std::string& tag)
{
    return {
        ClickOn(kMain, CaptionButton("换皮肤"), "open-skins-" + tag).Shows(kSkins),
        ClickOn(kSkins, Thumbnail(row, column), "thumbnail-" + tag),
        CloseWindow(kSkins, CloseWay::CloseButton, "close-skins-" + tag),
    };
}

std::vector<Step> SkinSettingsSteps()
{
    return {
        ClickOn(kMain, CaptionButton("换皮肤"), "open-skins").Shows(kSkins),
        // Between the page's frame and the thumbnails nothing of a second row of tabs.
        Verify("one-row-of-tabs", [](Session& session, std::string& reason) {
            return WindowPixels(session).All(RECT{kPageLeft + 6, kPageTop + 3, kPageLeft + 598, kPageTop + 6}, NearWhite,
                                             "a second row of tabs shows", reason);
        }, {kSkins}),
        // 下一页 and 上一页 show their texts.
        Verify("paging-labels-shown", [](Session& session, std::string& reason) {
            const WindowPixels shown(session);
            for (int left : {505, 550}) {
                int ink = 0;
                for (int y = kPageTop + 264; y < kPageTop + 284; ++y)
                    for (int x = kPageLeft + left; x < kPageLeft + left + 40; ++x) {
                        const COLORREF c = shown.At(POINT{x, y});
                        ink += GetRValue(c) + GetGValue(c) + GetBValue(c) < 200 ? 1 : 0;
                    }
                if (ink < 10) {
                    reason = "no text shows at " + std::to_string(kPageLeft + left) + " where 上一页 and 下一页 are";
                    return false;
                }
            }
            return true;
        }, {kSkins}),
        ClickOn(kSkins, Thumbnail(0, 2), "third-thumbnail"),
        ClickOn(kSkins, UnitWithText("下一页"), "next-page"),
        // The 22 shipped skins leave page 2 with four thumbnails in the first row.
        Verify("page-2-own-thumbnails", [](Session& session, std::string& reason) {
            HWND window = session.WaitForWindow(kSkins);
            if (!window || !FindByText(window, "2/2")) {
                reason = "the page text is not 2/2";
                return false;
            }
            const WindowPixels shown(session);
            if (NearWhite(shown.At(ThumbnailCentre(0, 0)))) {
                reason = "page 2 shows no first thumbnail";
                return false;
            }
            for (POINT cell : {ThumbnailCentre(0, 4), ThumbnailCentre(0, 5), ThumbnailCentre(1, 0), ThumbnailCentre(2, 5)}) {
                if (!NearWhite(shown.At(cell))) {
                    reason = "a thumbnail of page 1 stays at (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
                    return false;
                }
            }
            const POINT name = ThumbnailCentre(1, 0);
            return shown.All(RECT{name.x - 40, name.y + 34, name.x + 40, name.y + 46}, NearWhite, "a name of page 1 stays",
                             reason);
        }, {kSkins}),
        ClickOn(kSkins, StripItem("颜色换肤"), "colour-tab"),
        // The red scheme with red 0: green rises across, blue down.
        Shows("grid-has-ink", {{GridCellCentre(0, 15), Rgb(0, 255, 0), "cell 16"},
                               {GridCellCentre(15, 0), Rgb(0, 0, 255), "cell 241"},
                               {GridCellCentre(15, 15), Rgb(0, 255, 255), "cell 256"},
                               {GridCellCentre(7, 3), Rgb(0, 51, 119), "cell 116"},
                               {SwatchCentre(9), Rgb(136, 0, 0), "swatch 9"},
                               {PreviewCentre(), Rgb(0, 0, 0), "the preview"}}),
        ClickOn(kSkins, Swatch(16), "swatch-16"),
        Shows("grid-red-255", {{GridCellCentre(0, 0), Rgb(255, 0, 0), "cell 1"},
                               {GridCellCentre(15, 15), Rgb(255, 255, 255), "cell 256"}}),
        ClickOn(kSkins, ColourCell(7, 3), "grid-cell"),
        HasTexts("cell-in-sliders", {"R通道：255", "G通道：51", "B通道：119"}),
        Shows("cell-in-preview", {{PreviewCentre(), Rgb(255, 51, 119), "the preview"}}),
        ClickOn(kSkins, SliderThumb("R通道：*"), "red-slider"),
        Press(VK_HOME, 0, "red-slider-home"),
        HasTexts("red-at-0", {"R通道：0"}),
        Shows("slider-in-preview", {{PreviewCentre(), Rgb(0, 51, 119), "the preview"}}),
        ClickOn(kSkins, UnitWithText("确定"), "apply"),
        Shows("applied-page-stays", {{PreviewCentre(), Rgb(0, 51, 119), "the preview"},
                                     {GridCellCentre(15, 15), Rgb(255, 255, 255), "cell 256"}}),
        CloseWindow(kSkins, CloseWay::CloseButton, "close-skins"),
    };
}

}  // namespace journey
