#include "app/main_window/main_window_pictures.h"

#include <windows.h>

#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "app/pictures/pictures.h"
#include "runtime/files.h"
#include "runtime/forms/sent_messages.h"
#include "runtime/wide_path.h"
#include "skin/core/caption_button_pictures.h"
#include "skin/forms/caption_picture.h"
#include "skin/forms/frame_painting.h"
#include "skin/forms/start_pictures.h"

namespace {

struct PictureWork {
    std::mutex lock;
    std::thread thread;
    std::future<PreparedSkin> skin;
    // Set once the skin is handed over, and once the thread's work is over: the window thread waits
    // for them answering what is sent to it.
    HANDLE skinReady = nullptr;
    HANDLE finished = nullptr;
    // For the file of the next start: where, for what, and the skin this start took.
    FilePath keptFile;
    StartPicturesKey key;
    std::optional<PreparedSkin> taken;
    // The pictures came from the file: nothing was worked out. Set on the thread before it hands the
    // skin over, read once it has.
    bool restored = false;
};

PictureWork& Work()
{
    static PictureWork work;
    return work;
}

// The first paint's pictures go to the file for the next start: there is a file and a build to key it
// by, and the pictures did not come from it.
bool WritesKeptFile(const PictureWork& work)
{
    return !work.keptFile.Empty() && !work.key.build.empty() && !work.restored;
}

// The program file as linked: its link time, checksum and image size, from its own header.
std::string BuildOfThisProgram()
{
    const auto* base = reinterpret_cast<const BYTE*>(GetModuleHandleA(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    if (!base || dos->e_magic != IMAGE_DOS_SIGNATURE)
        return {};
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    if (nt->Signature != IMAGE_NT_SIGNATURE)
        return {};
    return std::to_string(nt->FileHeader.TimeDateStamp) + "-" + std::to_string(nt->OptionalHeader.CheckSum) + "-" +
           std::to_string(nt->OptionalHeader.SizeOfImage);
}

// A file's bytes mapped into memory for reading, unmapped when this goes; empty when it cannot be.
class MappedFile {
public:
    explicit MappedFile(const FilePath& path)
    {
        file_ = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
        LARGE_INTEGER size = {};
        if (file_ == INVALID_HANDLE_VALUE || !GetFileSizeEx(file_, &size) || size.QuadPart <= 0 ||
            static_cast<unsigned long long>(size.QuadPart) > kLargestKeptFile)
            return;
        mapping_ = CreateFileMappingA(file_, nullptr, PAGE_READONLY, 0, 0, nullptr);
        view_ = mapping_ ? MapViewOfFile(mapping_, FILE_MAP_READ, 0, 0, 0) : nullptr;
        if (view_)
            size_ = static_cast<size_t>(size.QuadPart);
    }
    ~MappedFile()
    {
        if (view_)
            UnmapViewOfFile(view_);
        if (mapping_)
            CloseHandle(mapping_);
        if (file_ != INVALID_HANDLE_VALUE)
            CloseHandle(file_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    const char* data() const { return static_cast<const char*>(view_); }
    size_t size() const { return size_; }

private:
    // Far more than a start's pictures take (about 3 MB).
    static constexpr unsigned long long kLargestKeptFile = 64ull << 20;
    HANDLE file_ = INVALID_HANDLE_VALUE;
    HANDLE mapping_ = nullptr;
    void* view_ = nullptr;
    size_t size_ = 0;
};

// What an earlier start kept in the file for this key, now kept by the skin again; nothing when the file
// is missing or holds pictures for another build, day or size.
std::optional<PreparedSkin> Restore(const FilePath& keptFile, const StartPicturesKey& key)
{
    if (keptFile.Empty() || key.build.empty())
        return std::nullopt;
    const MappedFile kept(keptFile);
    return RestoreStartPictures(kept.data(), kept.size(), key, MainWindowSkin());
}

// The navigation pictures and the 换皮肤 picture, kept by the skin for the bar's first paint; a paint
// that comes first decodes them itself.
void DecodeBarPictures()
{
    DecodeSmallPicture(PictureBytes(Picture::SkinButton));
    for (int i = 0; i < kNavBarPictureCount; ++i)
        DecodeSmallPicture(NavBarPictureBytes(i));
}

}  // namespace

SkinPicture MainWindowSkin()
{
    SkinPicture skin;
    skin.bytes = PictureBytes(Picture::BuiltInSkin);
    skin.themeColour = kMainThemeColour;
    skin.imageMode = 1;  // faded into the base colour on the left and at the bottom
    return skin;
}

void StartPreparingMainWindowPictures(int windowWidth, int windowHeight, std::function<void()> beside,
                                      const FilePath& keptFile)
{
    PictureWork& work = Work();
    std::lock_guard<std::mutex> hold(work.lock);
    if (work.thread.joinable() || work.skin.valid())
        return;
    work.keptFile = keptFile;
    work.key = StartPicturesKey{BuildOfThisProgram(), ImageSamplingDay(), windowWidth, windowHeight};
    work.skinReady = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    work.finished = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::promise<PreparedSkin> promise;
    std::future<PreparedSkin> skin = promise.get_future();
    try {
        work.thread = std::thread([promise = std::move(promise), windowWidth, windowHeight, key = work.key, keptFile,
                                   beside = std::move(beside), skinReady = work.skinReady,
                                   finished = work.finished]() mutable {
            struct SetAtEnd {
                HANDLE skinReady, finished;
                ~SetAtEnd()
                {
                    for (HANDLE event : {skinReady, finished})
                        if (event)
                            SetEvent(event);
                }
            } atEnd{skinReady, finished};
            if (std::optional<PreparedSkin> kept = Restore(keptFile, key)) {
                Work().restored = true;
                promise.set_value(std::move(*kept));
                if (skinReady)
                    SetEvent(skinReady);
                if (beside)
                    beside();
                return;
            }
            const PreparedSkin skin = PrepareSkin(MainWindowSkin());
            promise.set_value(skin);
            if (skinReady)
                SetEvent(skinReady);
            if (skin.hasPicture)
                PrepareFramePicture(skin.image, skin.skin.imageMode.value_or(0), windowWidth, windowHeight);
            if (beside)
                beside();
            DecodeBarPictures();
        });
    } catch (...) {
        return;  // no thread: the skin is worked out when it is taken
    }
    work.skin = std::move(skin);
}

PreparedSkin TakeMainWindowSkin()
{
    std::future<PreparedSkin> skin;
    HANDLE skinReady = nullptr;
    {
        PictureWork& work = Work();
        std::lock_guard<std::mutex> hold(work.lock);
        skin = std::move(work.skin);
        skinReady = work.skinReady;
    }
    if (skin.valid() && skinReady)
        WaitAnsweringSentMessages(skinReady, INFINITE);
    PreparedSkin prepared = skin.valid() ? skin.get() : PrepareSkin(MainWindowSkin());
    PictureWork& work = Work();
    std::lock_guard<std::mutex> hold(work.lock);
    // A copy only for the file of the next start. (The thread set `restored` before it handed the skin
    // over.)
    if (WritesKeptFile(work))
        work.taken = prepared;
    return prepared;
}

bool KeepMainWindowPicturesForNextStart()
{
    FinishPreparingMainWindowPictures();
    PictureWork& work = Work();
    std::lock_guard<std::mutex> hold(work.lock);
    // The skin in force has its own copy: the one taken for the file is not kept past the first paint.
    if (!WritesKeptFile(work) || !work.taken) {
        work.taken.reset();
        return false;
    }
    const bool written = WriteFileBytes(work.keptFile, StartPicturesBytes(work.key, MainWindowSkin(), *work.taken));
    work.taken.reset();  // once a start
    return written;
}

void FinishPreparingMainWindowPictures()
{
    PictureWork& work = Work();
    HANDLE finished = nullptr;
    {
        std::lock_guard<std::mutex> hold(work.lock);
        finished = work.thread.joinable() ? work.finished : nullptr;
    }
    if (finished)
        WaitAnsweringSentMessages(finished, INFINITE);
    std::lock_guard<std::mutex> hold(work.lock);
    if (work.thread.joinable())
        work.thread.join();
    work.skin = {};
    for (HANDLE* event : {&work.skinReady, &work.finished}) {
        if (*event)
            CloseHandle(*event);
        *event = nullptr;
    }
}
