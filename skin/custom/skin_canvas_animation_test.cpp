// The drawing board's animated pictures on their workers: frames in order, stops that erase, moves,
// replacements, GIF timing, the patch after a recomposition, a stress run of random operations and
// the release of everything a board made.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "gdiplus/testing/gdip_test_support.h"
#include "skin/core/memory_dc.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/custom/skin_canvas_painting.h"
#include "skin/custom/testing/skin_canvas_test_support.h"

namespace {

// The board sits at 30,40 in the form, 200 by 100; every pixel position the tests read is in the
// board's own client coordinates, and FormPatternAt answers what the board shows there without any
// item.
const RECT kBoard = {30, 40, 230, 140};  // 200 x 100
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

uint32_t WindowPixel(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    const uint32_t c = PixelRgb(dc, x, y);
    ReleaseDC(window, dc);
    return c;
}

// Each test gets a fresh form whose host window becomes a board; ScopedWindow ties the form's
// lifetime to the fixture.
struct AnimationFixture {
    BarTestForm f = MakeBarTestForm(300, 200, kBoard);
    ScopedWindow form{f.form};
    SkinCanvas board;
    AnimationFixture()
    {
        // UpdateWindow paints at once, so the first recomposition has happened before any item is
        // added; until the patch is ready, ShowAnimationFrame draws nothing.
        board.Attach(f.host, 0);
        UpdateWindow(f.host);
    }
    // Items are numbered from 1; a missing number gives null, so Item and Shown are only used for
    // items that exist.
    AnimatedImageItem* Item(int n) const { return RecordAt(FindSkinCanvas(f.host)->animatedImages, n); }
    // framesShown is atomic because the worker increments it; it reads 0 once JoinItem has freed
    // the playback.
    int Shown(int n) const { return Item(n)->playback ? Item(n)->playback->framesShown.load() : 0; }
    bool ShowsBackground(int x, int y) const { return WindowPixel(f.host, x, y) == FormPatternAt(kBoard, x, y); }
};

}  // namespace

TEST(SkinCanvasAnimationTest, FramesShowInTheirOrder)
{
    AnimationFixture t;
    // GIF delays are in 10 ms units, so the three frames stay 100, 200 and 300 ms; (20,20) lies
    // inside the 20 by 20 item placed at 10,10.
    ASSERT_EQ(t.board.AddAnimatedImage(MakeAnimatedGif(20, 20, {kRed, kGreen, kBlue}, {10, 20, 30}), 10, 10), 1);
    EXPECT_EQ(t.board.GetImageCount(), 0) << "animated pictures are no picture elements";
    EXPECT_EQ(t.Item(1)->width, 20) << "the picture's own size";
    std::vector<uint32_t> seen;
    PumpUntil([&] {
        const uint32_t c = WindowPixel(t.f.host, 20, 20);
        // Background pixels and repeats are skipped, so only changes of frame are recorded.
        if (c != FormPatternAt(kBoard, 20, 20) && (seen.empty() || seen.back() != c))
            seen.push_back(c);
        return seen.size() >= 5;
    }, 4000);
    ASSERT_GE(seen.size(), 4u);
    // Each change must be to the next frame in turn; a blue to red step shows the wrap of frame =
    // (frame + 1) % frames.
    for (size_t i = 1; i < seen.size(); ++i) {
        const uint32_t from = seen[i - 1], to = seen[i];
        const bool next = (from == kRed && to == kGreen) || (from == kGreen && to == kBlue) ||
                          (from == kBlue && to == kRed);
        EXPECT_TRUE(next) << std::hex << from << " -> " << to;
    }
}

TEST(SkinCanvasAnimationTest, StopErasesWithinADelayAndPlayStartsOneWorkerAgain)
{
    AnimationFixture t;
    // A delay of 50 holds each frame 500 ms, so an erase within 500 ms shows that the stop cut the
    // wait short.
    t.board.AddAnimatedImage(MakeAnimatedGif(20, 20, {kRed}, {50}), 10, 10);
    ASSERT_TRUE(PumpUntil([&] { return WindowPixel(t.f.host, 20, 20) == kRed; }));
    EXPECT_TRUE(t.board.StopAnimation());
    EXPECT_TRUE(PumpUntil([&] { return t.ShowsBackground(20, 20); }, 500)) << "erased within one delay";
    // StopAnimation only signals; the worker stays joinable until something joins it.
    EXPECT_EQ(LiveAnimationWorkers(*FindSkinCanvas(t.f.host)), 1) << "stopped, not joined yet";
    // Stop then play: the old worker is joined first, one worker draws the item.
    EXPECT_TRUE(t.board.PlayAnimation());
    // After the first PlayAnimation, stopRequested is false again, so the second call neither
    // joins nor starts anything.
    EXPECT_TRUE(t.board.PlayAnimation()) << "a playing item stays as it is";
    EXPECT_EQ(LiveAnimationWorkers(*FindSkinCanvas(t.f.host)), 1);
    EXPECT_TRUE(PumpUntil([&] { return WindowPixel(t.f.host, 20, 20) == kRed; }));
    // Item 2 does not exist and numbering starts at 1, so both calls fail.
    EXPECT_FALSE(t.board.StopAnimation(2));
    EXPECT_FALSE(t.board.PlayAnimation(0));
}

TEST(SkinCanvasAnimationTest, MovingAStoppedItemShowsNothingNewUntilPlay)
{
    AnimationFixture t;
    t.board.AddAnimatedImage(MakeAnimatedGif(20, 20, {kGreen}, {5}), 10, 10);
    ASSERT_TRUE(PumpUntil([&] { return WindowPixel(t.f.host, 20, 20) == kGreen; }));
    t.board.StopAnimation();
    // Only x changes to 120; the item is stopped, so MoveAnimatedImage joins it, repaints the old
    // rectangle from the kept picture and starts nothing.
    EXPECT_TRUE(t.board.MoveAnimatedImage(120));
    EXPECT_EQ(t.Item(1)->y, 10) << "only x given";
    EXPECT_EQ(t.Item(1)->width, 20);
    EXPECT_TRUE(t.ShowsBackground(20, 20)) << "the old place";
    // Nothing appears at the new place within 200 ms, because no worker exists until
    // PlayAnimation.
    EXPECT_FALSE(PumpUntil([&] { return WindowPixel(t.f.host, 130, 20) == kGreen; }, 200));
    // stopRequested is still true, so PlayAnimation joins and starts a worker at 120,10.
    t.board.PlayAnimation();
    EXPECT_TRUE(PumpUntil([&] { return WindowPixel(t.f.host, 130, 20) == kGreen; }));

    // A playing item moves and plays on at the new place.
    EXPECT_TRUE(t.board.MoveAnimatedImage(std::nullopt, 60));
    EXPECT_TRUE(t.ShowsBackground(130, 20));
    EXPECT_TRUE(PumpUntil([&] { return WindowPixel(t.f.host, 130, 70) == kGreen; }));
    EXPECT_FALSE(t.board.MoveAnimatedImage(1, 1, 1, 1, 2));
}

TEST(SkinCanvasAnimationTest, ReplacingNeedsAnExistingItem)
{
    AnimationFixture t;
    const std::string gif = MakeAnimatedGif(16, 16, {kRed, kBlue}, {10, 10});
    // A replacement on a board without items falls through to the append path, whatever number was
    // asked for.
    EXPECT_EQ(t.board.AddAnimatedImage(gif, 0, 0, std::nullopt, std::nullopt, 3), 1)
        << "a board without items appends";
    EXPECT_EQ(t.board.AddAnimatedImage(gif, 40, 0), 2);
    // Number 5 is missing, so the call fails before any worker is joined.
    EXPECT_EQ(t.board.AddAnimatedImage(gif, 0, 0, std::nullopt, std::nullopt, 5), -1);
    EXPECT_EQ(t.board.AddAnimatedImage("", 0, 0), -1);
    EXPECT_EQ(RecordCount(FindSkinCanvas(t.f.host)->animatedImages), 2);
    EXPECT_EQ(LiveAnimationWorkers(*FindSkinCanvas(t.f.host)), 2) << "nothing started";
    // A replaced item keeps its size unless one is given, and plays the new picture.
    EXPECT_EQ(t.board.AddAnimatedImage(MakeAnimatedGif(8, 8, {kGreen}, {10}), 40, 50, std::nullopt, std::nullopt, 2), 2);
    EXPECT_EQ(t.Item(2)->width, 16);
    EXPECT_EQ(LiveAnimationWorkers(*FindSkinCanvas(t.f.host)), 2);
    EXPECT_TRUE(PumpUntil([&] { return WindowPixel(t.f.host, 48, 58) == kGreen; }));
}

TEST(SkinCanvasAnimationTest, TimingWithoutDelaysWithZeroDelaysAndWithoutFrames)
{
    AnimationFixture t;
    // A picture without delays: its first frame, once, until stopped.
    t.board.AddAnimatedImage(SolidPng(10, 10, 0xFFFF0000), 0, 0);
    // Delays of 0: 10 ms between frames, not a spinning core.
    t.board.AddAnimatedImage(MakeAnimatedGif(10, 10, {kRed, kGreen}, {0, 0}), 20, 0);
    // Bytes GDI+ cannot decode: an item of 0 x 0 with a worker that draws nothing.
    EXPECT_EQ(t.board.AddAnimatedImage("GIF89a but not really", 40, 0), 3);
    // CanvasPictureSize gives 0 by 0 for bytes that do not decode, and the worker blocks on its
    // stop signal without drawing.
    EXPECT_EQ(t.Item(3)->width, 0);
    // A busy machine may start the workers late: the frames are counted over the time they had.
    const DWORD start = GetTickCount();
    // The timeout is long because workers may start late; item 1 must have drawn exactly once.
    EXPECT_TRUE(PumpUntil([&] { return t.Shown(1) == 1 && t.Shown(2) > 3; }, 20000)) << "the zero delays play";
    // This pumps 300 ms more with a condition that is never true, giving the counts time to show a
    // spin or a second frame.
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(t.Shown(1), 1);
    // Frames of 10 ms give about elapsed/10; the bound of elapsed/5 fails only when waits are much
    // shorter, e.g. after 1000 ms the bound is 200 and about 100 is expected.
    EXPECT_LT(t.Shown(2), static_cast<int>((GetTickCount() - start) / 5)) << "about one frame in 10 ms";
    EXPECT_EQ(t.Shown(3), 0);
    // None of the three has been joined: each worker either waits between frames or blocks until
    // it is stopped.
    EXPECT_EQ(LiveAnimationWorkers(*FindSkinCanvas(t.f.host)), 3);
}

TEST(SkinCanvasAnimationTest, AfterARecompositionFramesLieOverTheNewPicture)
{
    AnimationFixture t;
    t.board.AddAnimatedImage(MakeAnimatedGif(20, 20, {kRed}, {2}), 10, 10);
    ASSERT_TRUE(PumpUntil([&] { return t.Shown(1) > 0; }));
    // The new background picture recomposes the board on the next paint, and the item's patch must
    // follow it.
    t.board.SetBackgroundImage(SolidPng(8, 8, 0xFF0000FF), 4);
    UpdateWindow(t.f.host);
    HDC patch = t.Item(1)->playback->patch;
    // This holds the same mutex ShowAnimationFrame holds, so the worker cannot draw while the
    // patch is read; patch 5,5 is board 15,15 because the item sits at 10,10.
    std::lock_guard<std::mutex> lock(t.Item(1)->playback->mutex);
    EXPECT_EQ(PixelRgb(patch, 5, 5), kBlue) << "the patch holds the new kept picture";
    EXPECT_EQ(PixelRgb(t.board.GetBackgroundDC(), 15, 15), kBlue);
}

TEST(SkinCanvasAnimationTest, StressOfRandomOperationsOnSeveralBoards)
{
    BarTestForm f = MakeBarTestForm(420, 300, RECT{10, 10, 200, 140});
    ScopedWindow form(f.form);
    // A fixed seed makes the 300 rounds repeat exactly, so a failing round number can be
    // reproduced.
    std::mt19937 random(22);
    const std::vector<std::string> gifs = {MakeAnimatedGif(16, 16, {kRed, kGreen}, {1, 2}),
                                           MakeAnimatedGif(24, 12, {kBlue, kGreen, kRed}, {0, 1, 3}),
                                           MakeAnimatedGif(8, 8, {kGreen}, {1})};
    struct Live {
        HWND window = nullptr;
        SkinCanvas board;
        // Weak pointers record every playback seen, so it can be checked that none outlives its
        // board.
        std::vector<std::weak_ptr<AnimationPlayback>> playbacks;
    };
    std::vector<Live> boards(3);
    auto make = [&](Live& b, int slot) {
        // The slot picks one cell of a two-column grid of 190 by 130 hosts.
        b.window = CreateBarHost(f.form, 10 + 205 * (slot % 2), 10 + 145 * (slot / 2), 190, 130);
        b.board.Attach(b.window, static_cast<int>(random() % 5), 0, 1);
        b.playbacks.clear();
    };
    auto note = [](Live& b) {
        for (const auto& item : FindSkinCanvas(b.window)->animatedImages)
            if (item->playback)
                b.playbacks.push_back(item->playback);
    };
    for (size_t i = 0; i < boards.size(); ++i)
        make(boards[i], static_cast<int>(i));
    const int rounds = 300;
    for (int round = 0; round < rounds; ++round) {
        Live& b = boards[random() % boards.size()];
        const int count = RecordCount(FindSkinCanvas(b.window)->animatedImages);
        // When the board has no items, number 1 is used: moves, stops and plays fail on it, and a
        // replacement appends.
        const int item = count > 0 ? static_cast<int>(random() % count) + 1 : 1;
        switch (random() % 8) {
        case 0:
        case 1:
            // Adds stop at four items per board so workers do not pile up.
            if (count < 4)
                b.board.AddAnimatedImage(gifs[random() % gifs.size()], random() % 160, random() % 110);
            break;
        case 2:
            b.board.AddAnimatedImage(gifs[random() % gifs.size()], random() % 160, random() % 110, std::nullopt,
                                     std::nullopt, item);
            break;
        case 3:
            b.board.MoveAnimatedImage(random() % 160, random() % 110, std::nullopt, std::nullopt, item);
            break;
        case 4:
            b.board.StopAnimation(item);
            break;
        case 5:
            b.board.PlayAnimation(item);
            break;
        case 6:
            b.board.Refresh();
            UpdateWindow(b.window);
            break;
        default: {
            note(b);
            // The slot comes from the board's position in the vector, so the rebuilt board takes
            // the same cell.
            const size_t slot = static_cast<size_t>(&b - boards.data());
            DestroyWindow(b.window);
            for (const auto& p : b.playbacks)
                ASSERT_TRUE(p.expired()) << "a worker outlived its board's DestroyWindow, round " << round;
            make(b, static_cast<int>(slot));
            break;
        }
        }
        note(b);
        // Every tenth round, queued messages such as paints are handled for 5 ms.
        if (round % 10 == 0)
            PumpUntil([] { return false; }, 5);
    }
    // A stopped, joined item leaves its rectangle as the kept picture.
    Live& b = boards[0];
    UpdateWindow(b.window);
    const int n = b.board.AddAnimatedImage(gifs[0], 30, 30);
    ASSERT_TRUE(PumpUntil([&] { return RecordAt(FindSkinCanvas(b.window)->animatedImages, n)->playback->framesShown > 0; }));
    b.board.StopAnimation(n);
    // With every value omitted, the move changes nothing but joins the stopped worker and repaints
    // its rectangle from the kept picture.
    b.board.MoveAnimatedImage(std::nullopt, std::nullopt, std::nullopt, std::nullopt, n);  // joins
    HDC kept = b.board.GetBackgroundDC();
    HDC dc = GetDC(b.window);
    // Every third pixel of the 16 by 16 item area must match the kept picture.
    for (int y = 30; y < 46; y += 3)
        for (int x = 30; x < 46; x += 3)
            EXPECT_EQ(PixelRgb(dc, x, y), PixelRgb(kept, x, y)) << x << "," << y;
    ReleaseDC(b.window, dc);
    for (Live& live : boards) {
        note(live);
        DestroyWindow(live.window);
        for (const auto& p : live.playbacks)
            EXPECT_TRUE(p.expired());
    }
}

TEST(SkinCanvasAnimationTest, BoardsMadeAndDestroyedReleaseEverything)
{
    // The registry's board count and the live memory DC count are taken first; both must come back
    // to these values after the cycles.
    const int boards = RecordCount(g_skinCanvases);
    const int memoryDcs = MemoryDcCount();
    for (int cycle = 0; cycle < 12; ++cycle) {
        BarTestForm f = MakeBarTestForm(300, 200, kBoard);
        SkinCanvas board;
        // Shapes, glow, image mode and gradient vary with the cycle, so each painting path makes
        // and frees its own objects.
        board.Attach(f.host, cycle % 5, cycle % 2 ? 15 : 0, 1, 0, SolidPng(6, 6, 0xFF336699), cycle % 5);
        board.SetGradient(cycle % 7);
        board.AddImage(SolidPng(12, 12, 0xFF00FF00), 5, 5);
        board.AddText("起名", CanvasTextOptions());
        CanvasTextOptions halo;
        halo.halo = true;
        board.AddText("宝宝", halo);
        board.AddAnimatedImage(MakeAnimatedGif(10, 10, {kRed, kBlue}, {1, 1}), 40, 20);
        board.AddAnimatedImage(MakeAnimatedGif(10, 10, {kGreen}, {1}), 70, 20);
        UpdateWindow(f.host);
        board.RedrawText(2);
        // Waiting for a first frame makes sure the patch exists and a worker is running when the
        // form is destroyed.
        PumpUntil([&] { return RecordAt(FindSkinCanvas(f.host)->animatedImages, 1)->playback->framesShown > 0; });
        HDC kept = board.GetBackgroundDC();
        HGDIOBJ keptBitmap = GetCurrentObject(kept, OBJ_BITMAP);
        HDC patch = RecordAt(FindSkinCanvas(f.host)->animatedImages, 1)->playback->patch;
        HGDIOBJ patchBitmap = GetCurrentObject(patch, OBJ_BITMAP);
        DestroyWindow(f.form);
        // GetObjectType answers 0 for a handle that was deleted, so the kept picture, the patch
        // and their bitmaps must all be freed by the destruction.
        EXPECT_EQ(GetObjectType(kept), 0u);
        EXPECT_EQ(GetObjectType(keptBitmap), 0u);
        EXPECT_EQ(GetObjectType(patch), 0u);
        EXPECT_EQ(GetObjectType(patchBitmap), 0u);
    }
    EXPECT_EQ(RecordCount(g_skinCanvases), boards);
    EXPECT_EQ(MemoryDcCount(), memoryDcs);
}
