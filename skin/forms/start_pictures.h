#pragma once
// What a start of the program works out for its first paint, kept for the next start: the prepared
// skin picture (decoded, sampled, faded), the frame's picture layer for the start window's client size,
// and the small pictures the first paint decoded (caption buttons, navigation pictures). A start that
// takes them back decodes and draws none of these. The bytes name the program build, the day (the
// skin's base colour is sampled anew every day) and the client size they hold pictures for; bytes for
// another, or damaged ones, are not used.
#include <cstddef>
#include <optional>
#include <string>

#include "skin/forms/skin_appearance.h"

struct StartPicturesKey {
    std::string build;  // whatever tells one build of the program from another
    long long day = 0;  // ImageSamplingDay() when the pictures were worked out
    int width = 0;      // the start window's client size
    int height = 0;
};

// The bytes for the skin prepared from `source` and what the skin keeps now: the picture layer of the
// prepared picture at the key's size (none when none is kept) and the small pictures kept.
std::string StartPicturesBytes(const StartPicturesKey& key, const SkinPicture& source, const PreparedSkin& prepared);

// When the bytes hold pictures for this key and this source picture, their layer and small pictures are
// kept by the skin as if worked out here, and the prepared skin is returned; otherwise nothing.
std::optional<PreparedSkin> RestoreStartPictures(const char* bytes, size_t size, const StartPicturesKey& key,
                                                 const SkinPicture& source);
