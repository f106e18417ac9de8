#include "app/main_window/main_window_pictures.h"

#include <future>
#include <mutex>
#include <thread>

#include "app/pictures/pictures.h"
#include "skin/core/caption_button_pictures.h"
#include "skin/core/frame_painting.h"

namespace {

struct PictureWork {
    std::mutex lock;
    std::thread thread;
    std::future<PreparedSkin> skin;
};

PictureWork& Work()
{
    static PictureWork work;
    return work;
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

void StartPreparingMainWindowPictures(int windowWidth, int windowHeight, std::function<void()> beside)
{
    PictureWork& work = Work();
    std::lock_guard<std::mutex> hold(work.lock);
    if (work.thread.joinable() || work.skin.valid())
        return;
    std::promise<PreparedSkin> promise;
    std::future<PreparedSkin> skin = promise.get_future();
    try {
        work.thread = std::thread([promise = std::move(promise), windowWidth, windowHeight,
                                   beside = std::move(beside)]() mutable {
            const PreparedSkin skin = PrepareSkin(MainWindowSkin());
            promise.set_value(skin);
            if (skin.hasPicture)
                PrepareFramePicture(skin.image, skin.skin.imageMode.value_or(0), windowWidth, windowHeight);
            if (beside)
                beside();
            // Kept by the skin for the bar's first paint; a paint that comes first decodes them itself.
            DecodeSmallPicture(PictureBytes(Picture::SkinButton));
            for (int i = 0; i < kNavBarPictureCount; ++i)
                DecodeSmallPicture(NavBarPictureBytes(i));
        });
    } catch (...) {
        return;  // no thread: the skin is worked out when it is taken
    }
    work.skin = std::move(skin);
}

PreparedSkin TakeMainWindowSkin()
{
    std::future<PreparedSkin> skin;
    {
        PictureWork& work = Work();
        std::lock_guard<std::mutex> hold(work.lock);
        skin = std::move(work.skin);
    }
    return skin.valid() ? skin.get() : PrepareSkin(MainWindowSkin());
}

void FinishPreparingMainWindowPictures()
{
    PictureWork& work = Work();
    std::lock_guard<std::mutex> hold(work.lock);
    if (work.thread.joinable())
        work.thread.join();
    work.skin = {};
}
