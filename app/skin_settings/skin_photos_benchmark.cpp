// The skin settings window over skins whose pictures are a parent's photos (8000 x 6000), under Wine:
// - a photo's thumbnail (95 x 60) decoded and brought down, in the CPU time of the thread that does it:
//   a smooth photo and a grainy one of megabytes, as a camera's is (the platform's decode of the whole
//   photo brought down is said beside, once);
// - opening it with six photo thumbnails against opening it with six thumbnails of the shipped skins'
//   size (95 x 60), until it has painted, in the window thread's CPU time;
// - the most CPU time the window's thread spends before it answers a message another thread sends it,
//   while the photos are decoded, and while a photo chosen as the skin is prepared and shown against the
//   same when a shipped skin is chosen (its picture prepared at once, the window repainted with it, which
//   the machine's drawing slows alike); the wait on the clock is said too: the decoding belongs on the
//   picture thread, and a window that does it itself answers late on any machine;
// - the working set's peak meanwhile, against a budget of 400 MB: while the thumbnails decode the whole
//   peak (a thumbnail takes a few megabytes, which the working set's own changes outweigh above idle),
//   while a photo chosen is prepared the peak above the idle window's.
// Medians of five runs. The CPU times (services/measuring/cpu_time.h) hold on a busy machine, where the
// time on the clock grows with the load.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
#include <psapi.h>
#include <shlwapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/skin_settings/skin_settings_window.h"
#include "gdiplus/testing/photo_jpeg.h"
#include "measuring/cpu_time.h"
#include "runtime/files.h"
#include "runtime/forms/form_runtime.h"
#include "runtime/forms/runtime_internal.h"
#include "runtime/forms/testing/forms_test_support.h"
#include "runtime/ini.h"
#include "runtime/picture_shrink.h"
#include "skin/core/engine_startup.h"
#include "skin/core/skin_options.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;
constexpr int kSkins = 6;
constexpr double kMemoryBudgetMb = 400;
// Near what the window reaches on this machine kind. The opening's ratio strays with the machine (1.06 to
// 1.43 seen on a busy machine: the photos' thumbnails come in while the window paints, where the shipped
// ones are there before it shows). While the thumbnails decode, the window's thread does little
// before an answer but paint a thumbnail handed back (half a millisecond to ten, the longest of many
// waits, with the machine's drawing): its target stands near the most seen, where a window that decodes
// a photo itself takes hundreds.
constexpr double kOpenTarget = 1.2;
constexpr double kOpenAnswerTarget = 8;
constexpr double kChooseAnswerTarget = 1.4;
constexpr double kOpenMemoryTarget = 0.15;
constexpr double kChooseMemoryTarget = 0.72;
// A thumbnail of a photo, decoded at an eighth of its sides and brought down: the smooth photo's coded
// data is small, the grainy one's megabytes (the platform's whole decode took 4 to 8.4 s of either).
constexpr double kSmoothThumbnailTarget = 55;
constexpr double kGrainyThumbnailTarget = 140;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double WorkingSetMb()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.WorkingSetSize) / (1024.0 * 1024.0);
}

// From a thread of its own: the longest wait for the window to answer a sent message, on the clock and
// in the CPU time the window's thread spent meanwhile, and the largest working set seen, until stopped.
// Made on the window's thread.
class Watch {
public:
    explicit Watch(HWND window)
        : windowThread_(bench::LinuxThreadId()),
          thread_([this, window] {
              while (!stop_) {
                  const auto start = Clock::now();
                  const double worked = bench::ThreadCpuMsOf(windowThread_);
                  DWORD_PTR result = 0;
                  SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result);
                  const double waited = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                  longestMs_ = std::max(longestMs_.load(), waited);
                  longestWorkMs_ = std::max(longestWorkMs_.load(), bench::ThreadCpuMsOf(windowThread_) - worked);
                  peakMb_ = std::max(peakMb_.load(), WorkingSetMb());
                  Sleep(5);
              }
              ended_ = true;
          })
    {
    }
    ~Watch() { Stop(); }
    // On the window's thread, which answers the last message while the watch ends.
    void Stop()
    {
        stop_ = true;
        forms_test::PumpUntil([this] { return ended_.load(); }, 120000);
        if (thread_.joinable())
            thread_.join();
    }
    double LongestMs() const { return longestMs_; }
    double LongestWorkMs() const { return longestWorkMs_; }
    double PeakMb() const { return peakMb_; }

private:
    const long windowThread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> ended_{false};
    std::atomic<double> longestMs_{0};
    std::atomic<double> longestWorkMs_{0};
    std::atomic<double> peakMb_{0};
    std::thread thread_;
};

// A program folder with kSkins skins whose small.jpg and bk.jpg are the picture.
bool LayOutSkins(const std::string& folder, const std::string& picture)
{
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA((folder + "\\data").c_str(), nullptr);
    CreateDirectoryA((folder + "\\Dskin").c_str(), nullptr);
    std::string xml = "<skins>\r\n";
    for (int i = 1; i <= kSkins; ++i) {
        const std::string name = "skin" + std::to_string(i);
        const std::string dir = folder + "\\Dskin\\" + name;
        CreateDirectoryA(dir.c_str(), nullptr);
        if (!WriteFileBytes(dir + "\\small.jpg", picture) || !WriteFileBytes(dir + "\\bk.jpg", picture) ||
            !IniWrite(dir + "\\conf.ini", "CONF", "Name", name))
            return false;
        xml += "<skin>" + name + "</skin>\r\n";
    }
    return WriteFileBytes(folder + "\\Dskin\\Dskin.xml", xml + "</skins>\r\n");
}

// Until the picture thread has done what it was given and the window has taken what it handed back.
void PumpUntilPicturesDone()
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    forms::RunOnPictureThread([done] { *done = true; });
    forms_test::PumpUntil([&] { return done->load(); }, 120000);
    for (int i = 0; i < 5; ++i) {
        forms::ProcessPendingMessages();
        Sleep(10);
    }
}

// The CPU time (ms) of this thread to make the thumbnail of the photo, as a picture box of the window
// makes it; 0 when it made none.
double ThumbnailMs(const std::string& photo)
{
    const double start = bench::ThreadCpuMs();
    HBITMAP thumbnail = forms::DecodePicture(photo, RGB(255, 255, 255), SIZE{95, 60});
    const double spent = bench::ThreadCpuMs() - start;
    if (!thumbnail)
        return 0;
    DeleteObject(thumbnail);
    return spent;
}

// The platform's decode of the whole photo, its rows read as 32-bit pixels and brought down, as a
// thumbnail was made before: the CPU time (ms) of this thread.
double WholeDecodeMs(const std::string& photo)
{
    const double start = bench::ThreadCpuMs();
    IStream* stream = SHCreateMemStream(reinterpret_cast<const BYTE*>(photo.data()), static_cast<UINT>(photo.size()));
    if (!stream)
        return 0;
    {
        Gdiplus::Bitmap picture(stream);
        const UINT width = picture.GetWidth(), height = picture.GetHeight();
        PictureShrinker shrinker(width, height, 95, 60, 0xFFFFFF);
        for (UINT top = 0; top < height; top += 256) {
            const UINT rows = std::min<UINT>(256, height - top);
            Gdiplus::Rect band(0, static_cast<INT>(top), static_cast<INT>(width), static_cast<INT>(rows));
            Gdiplus::BitmapData data = {};
            if (picture.LockBits(&band, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
                break;
            shrinker.AddRows(static_cast<const uint32_t*>(data.Scan0), static_cast<size_t>(data.Stride) / 4, rows);
            picture.UnlockBits(&data);
        }
    }
    stream->Release();
    return bench::ThreadCpuMs() - start;
}

void ThumbnailLine(const char* what, const std::string& photo, double target)
{
    std::vector<double> ms;
    for (int run = 0; run < kRuns; ++run)
        ms.push_back(ThumbnailMs(photo));
    std::printf("bench photo thumbnail of 8000 x 6000, %s (%.1f MB), decoded and brought down to 95 x 60: %.1f ms "
                "(target <=%.3g ms)\n",
                what, static_cast<double>(photo.size()) / (1024.0 * 1024.0), Median(ms), target);
    std::printf("(the platform's decode of the whole photo, brought down: %.0f ms)\n", WholeDecodeMs(photo));
}

// Opens the window in the folder; the milliseconds until it has painted.
double OpenMs(const std::string& folder, forms::Form*& window)
{
    SetCurrentDirectoryA(folder.c_str());
    const double start = bench::ThreadCpuMs();
    window = forms::OpenModeless(SkinSettingsWindowDef(), nullptr, SkinWindowRecord{});
    if (window)
        forms_test::PumpUntilPainted(window->Window());
    return bench::ThreadCpuMs() - start;
}

}  // namespace

int main()
{
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    const std::string root = std::string(temp) + "skin_photos_benchmark_" + std::to_string(GetCurrentProcessId());
    const std::string photos = root + "\\photos", shipped = root + "\\shipped";
    if (!forms::InitFormRuntime()) {
        std::printf("skin_photos_benchmark: the runtime did not start\n");
        return 1;
    }
    InitSkinEngine();
    CreateDirectoryA(root.c_str(), nullptr);
    const std::string photo = PhotoJpeg(8000, 6000);
    if (photo.empty() || !LayOutSkins(photos, photo) || !LayOutSkins(shipped, PhotoJpeg(95, 60))) {
        std::printf("skin_photos_benchmark: the skins could not be laid out\n");
        return 1;
    }
    g_configPath = "data\\config.ini";
    bench::SayWhenCpuTimeIsTheClock();
    ThumbnailLine("smooth", photo, kSmoothThumbnailTarget);
    ThumbnailLine("grainy", GrainyPhotoJpeg(8000, 6000), kGrainyThumbnailTarget);

    std::vector<double> shippedMs, photosMs, openAnswerMs, openWorkMs, openPeakMb, chooseAnswerMs, chooseWorkMs,
        chooseAboveMb, shippedChooseWorkMs;
    double idleMb = 0;
    for (int run = 0; run < kRuns; ++run) {
        forms::Form* window = nullptr;
        shippedMs.push_back(OpenMs(shipped, window));
        if (!window) {
            std::printf("skin_photos_benchmark: the window could not be made\n");
            return 1;
        }
        {
            // A shipped skin chosen: prepared and shown at once, the window's whole repaint with it.
            Watch watch(window->Window());
            HWND thumbnail = window->Get(SkinWindowRecordOf(*window)->thumbnails.at(0)).Window();
            SendMessageA(thumbnail, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
            SendMessageA(thumbnail, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
            forms_test::PumpUntilPainted(window->Window());
            watch.Stop();
            shippedChooseWorkMs.push_back(watch.LongestWorkMs());
        }
        window->Destroy();
        forms::ProcessPendingMessages();
        idleMb = WorkingSetMb();

        photosMs.push_back(OpenMs(photos, window));
        {
            Watch watch(window->Window());
            PumpUntilPicturesDone();
            watch.Stop();
            openAnswerMs.push_back(watch.LongestMs());
            openWorkMs.push_back(watch.LongestWorkMs());
            openPeakMb.push_back(watch.PeakMb());
        }
        {
            Watch watch(window->Window());
            const std::string before = g_skinImage;
            HWND thumbnail = window->Get(SkinWindowRecordOf(*window)->thumbnails.at(0)).Window();
            SendMessageA(thumbnail, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
            SendMessageA(thumbnail, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
            PumpUntilPicturesDone();
            forms_test::PumpUntilPainted(window->Window());
            watch.Stop();
            if (g_skinImage == before) {
                std::printf("skin_photos_benchmark: the photo chosen did not become the skin\n");
                return 1;
            }
            chooseAnswerMs.push_back(watch.LongestMs());
            chooseWorkMs.push_back(watch.LongestWorkMs());
            chooseAboveMb.push_back(watch.PeakMb() - idleMb);
        }
        window->Destroy();
        forms::ProcessPendingMessages();
        g_skinImage.clear();
    }
    const double opened = Median(photosMs), reference = Median(shippedMs);
    std::printf("bench skin window of %d photo thumbnails painted: %.1f ms; with %d shipped thumbnails: %.1f ms; "
                "ratio %.3f (target %.3g)\n",
                kSkins, opened, kSkins, reference, opened / reference, kOpenTarget);
    const auto answerLine = [](const char* what, const std::vector<double>& workMs, const std::vector<double>& waitMs,
                               double target) {
        std::printf("bench %s: %.1f ms (target <=%.3g ms)\n", what, Median(workMs), target);
        std::printf("(the longest wait for an answer on the clock: %.0f ms)\n", Median(waitMs));
    };
    const auto budgetLine = [](const char* what, double value, double target, const std::string& idle) {
        std::printf("bench %s: %.0f MB above idle (idle %s MB); budget: %.0f MB; ratio %.3f (target %.3g)\n", what,
                    value, idle.c_str(), kMemoryBudgetMb, value / kMemoryBudgetMb, target);
    };
    const std::string idle = std::to_string(static_cast<int>(idleMb));
    answerLine("skin window's work before an answer while photo thumbnails decode", openWorkMs, openAnswerMs,
               kOpenAnswerTarget);
    std::printf("bench skin window of photo thumbnails peak memory: %.0f MB (idle %s MB); budget: %.0f MB; ratio %.3f "
                "(target %.3g)\n",
                Median(openPeakMb), idle.c_str(), kMemoryBudgetMb, Median(openPeakMb) / kMemoryBudgetMb, kOpenMemoryTarget);
    const double chosen = Median(chooseWorkMs), shippedChosen = Median(shippedChooseWorkMs);
    std::printf("bench photo skin chosen, the window's work before an answer: %.1f ms; a shipped skin chosen: %.1f ms; "
                "ratio %.3f (target %.3g)\n",
                chosen, shippedChosen, chosen / shippedChosen, kChooseAnswerTarget);
    std::printf("(the longest wait for an answer on the clock: %.0f ms)\n", Median(chooseAnswerMs));
    budgetLine("photo skin chosen, peak memory", Median(chooseAboveMb), kChooseMemoryTarget, idle);
    SetCurrentDirectoryA(temp);
    forms::ShutdownFormRuntime();
    for (const std::string& folder : {photos, shipped}) {
        for (int i = 1; i <= kSkins; ++i) {
            const std::string dir = folder + "\\Dskin\\skin" + std::to_string(i);
            for (const char* file : {"\\small.jpg", "\\bk.jpg", "\\conf.ini"})
                DeleteFileA((dir + file).c_str());
            RemoveDirectoryA(dir.c_str());
        }
        DeleteFileA((folder + "\\Dskin\\Dskin.xml").c_str());
        RemoveDirectoryA((folder + "\\Dskin").c_str());
        DeleteFileA((folder + "\\data\\config.ini").c_str());
        RemoveDirectoryA((folder + "\\data").c_str());
        RemoveDirectoryA(folder.c_str());
    }
    RemoveDirectoryA(root.c_str());
    return 0;
}
