#pragma once
// What a walk leaves behind: its steps as a list that can be taken again, and on a finding the seed,
// the numbered steps since the program's start and pictures of the last steps.
#include <windows.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "tools/journey/explorer/explore_actions.h"
#include "tools/journey/explorer/explore_step_seen.h"

namespace journey {

// The pictures of the last few steps, kept as bitmaps and written only when a finding wants them.
class PictureRing {
public:
    explicit PictureRing(size_t keep) : keep_(keep) {}
    ~PictureRing();
    PictureRing(const PictureRing&) = delete;
    PictureRing& operator=(const PictureRing&) = delete;

    void Add(HBITMAP picture, const std::string& name);  // takes the bitmap
    void Clear();
    // Writes each kept picture as <folder>\<name>.png; the number written.
    int SaveAll(const std::string& folder) const;

private:
    size_t keep_;
    std::deque<std::pair<HBITMAP, std::string>> pictures_;
};

struct StepList {
    uint64_t seed = 0;
    std::string mode;           // "mouse" or "keys"
    std::string findingKey;     // what the last step broke, when the list was saved for a finding
    std::vector<Action> steps;  // from the program's start
};

// Writes the list as UTF-8 text (the program's texts are GBK); false when it could not be written.
bool WriteStepList(const std::string& path, const StepList& list);
bool ReadStepList(const std::string& path, StepList& list, std::string& reason);

// The picture name of a step: step-0042-click.
std::string StepPictureName(size_t number, const Action& action);

// Saves a finding into a folder of its own below `folder`: steps.txt, finding.txt and the pictures;
// the folder's path, empty when it could not be made.
std::string SaveFinding(const std::string& folder, const std::string& name, const StepList& steps,
                        const Finding& finding, const PictureRing& pictures);

// Conversions between the program's GBK and the UTF-8 of the saved files.
std::string GbkToUtf8(const std::string& gbk);
std::string Utf8ToGbk(const std::string& utf8);

}  // namespace journey
