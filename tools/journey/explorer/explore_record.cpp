/*
 * Saves and loads what a walk leaves behind. It converts text between GBK (code page 936) and
 * UTF-8, and keeps a bounded ring of step pictures that owns their bitmaps. It writes and reads
 * step lists as UTF-8 text, with "# seed:", "# mode:" and "# finding:" header lines before the
 * steps. SaveFinding ties these together: it replaces a finding's folder, writes steps.txt through
 * WriteStepList and finding.txt beside it, and saves the pictures the ring still holds.
 */
#include "tools/journey/explorer/explore_record.h"

#include <cstdio>
#include <cstdlib>

#include "tools/journey/shared/program_folder.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

std::string Convert(const std::string& text, UINT from, UINT to)
{
    // An empty text is returned as is, so the conversion calls are never made with a zero length.
    if (text.empty())
        return text;
    // Each conversion is done in two passes: a call with a null buffer returns the size needed,
    // and a second call fills a buffer of that size. Explicit lengths are passed, so no
    // terminating null ends up in the result.
    const int wide = MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring units(static_cast<size_t>(wide), L'\0');
    MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), &units[0], wide);
    const int bytes = WideCharToMultiByte(to, 0, units.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(to, 0, units.data(), wide, &converted[0], bytes, nullptr, nullptr);
    return converted;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // The write result is taken before closing, so the file is closed either way, and both the
    // write and the close must succeed.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

// ReadStepList matches these by prefix and reads what follows sizeof minus one characters (the
// array's null). For example, "# seed: 7" gives seed 7.
constexpr char kSeedLine[] = "# seed: ";
constexpr char kModeLine[] = "# mode: ";
constexpr char kFindingLine[] = "# finding: ";

}  // namespace

std::string GbkToUtf8(const std::string& gbk)
{
    return Convert(gbk, 936, CP_UTF8);
}

std::string Utf8ToGbk(const std::string& utf8)
{
    return Convert(utf8, CP_UTF8, 936);
}

PictureRing::~PictureRing()
{
    Clear();
}

void PictureRing::Add(HBITMAP picture, const std::string& name)
{
    // A null bitmap is ignored. Any other bitmap belongs to the ring from here on.
    if (!picture)
        return;
    pictures_.push_back({picture, name});
    // Once more than keep_ pictures are held, the oldest are deleted. With keep 5, the sixth Add
    // deletes the first picture; with keep 0, each picture is deleted at once.
    while (pictures_.size() > keep_) {
        DeleteObject(pictures_.front().first);
        pictures_.pop_front();
    }
}

void PictureRing::Clear()
{
    for (auto& [picture, name] : pictures_)
        DeleteObject(picture);
    pictures_.clear();
}

int PictureRing::SaveAll(const std::string& folder) const
{
    int saved = 0;
    for (const auto& [picture, name] : pictures_)
        saved += SavePicture(picture, folder + "\\" + name + ".png") ? 1 : 0;
    return saved;
}

bool WriteStepList(const std::string& path, const StepList& list)
{
    std::string text = "# The steps of a walk of BabyName.exe: one a line, fields separated by tabs (tools/journey/explorer/explore_step.h).\n";
    text += kSeedLine + std::to_string(list.seed) + "\n";
    text += kModeLine + list.mode + "\n";
    if (!list.findingKey.empty())
        text += kFindingLine + GbkToUtf8(list.findingKey) + "\n";
    for (const Action& action : list.steps)
        text += GbkToUtf8(action.Line()) + "\n";
    return WriteWholeFile(path, text);
}

bool ReadStepList(const std::string& path, StepList& list, std::string& reason)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        reason = "cannot read " + path;
        return false;
    }
    // The list is reset first. On a failed read, the list holds the steps read before the bad
    // line.
    list = StepList{};
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = Utf8ToGbk(bytes.substr(start, end - start));
        start = end + 1;
        // Trailing carriage returns are stripped, so files with CRLF line ends parse the same.
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        // rfind with position 0 is a starts-with test.
        if (line.rfind(kSeedLine, 0) == 0)
            list.seed = std::strtoull(line.c_str() + sizeof kSeedLine - 1, nullptr, 10);
        else if (line.rfind(kModeLine, 0) == 0)
            list.mode = line.substr(sizeof kModeLine - 1);
        else if (line.rfind(kFindingLine, 0) == 0)
            list.findingKey = line.substr(sizeof kFindingLine - 1);
        Action action;
        if (ParseAction(line, action))
            list.steps.push_back(action);
        else if (!line.empty() && line[0] != '#') {
            reason = "not a step: " + line;
            return false;
        }
    }
    return true;
}

std::string StepPictureName(size_t number, const Action& action)
{
    char name[32];
    // %04u pads the number to four digits: step 42 gives "step-0042-" and then the verb word.
    // Numbers above 9999 simply grow longer.
    std::snprintf(name, sizeof name, "step-%04u-", static_cast<unsigned>(number));
    return std::string(name) + VerbWord(action.verb);
}

std::string SaveFinding(const std::string& folder, const std::string& name, const StepList& steps,
                        const Finding& finding, const PictureRing& pictures)
{
    const std::string path = folder + "\\" + name;
    // An older folder of the same name is removed first, so a finding saved again replaces it. If
    // the folder cannot be made, the result is "".
    RemoveFolderTree(path);
    if (!CreateDirectoryA(path.c_str(), nullptr))
        return {};
    WriteStepList(path + "\\steps.txt", steps);
    // The step count is the number of steps, so "after step N" numbers the last step counting from
    // one.
    const std::string text = "rule: " + finding.rule + "\nbroken by: " + finding.subject + "\nseen: " + finding.detail +
                             "\nseed: " + std::to_string(steps.seed) + " (" + steps.mode + ")\nafter step " +
                             std::to_string(steps.steps.size()) + ": " + (steps.steps.empty() ? "" : steps.steps.back().Line()) + "\n";
    WriteWholeFile(path + "\\finding.txt", GbkToUtf8(text));
    pictures.SaveAll(path);
    return path;
}

}  // namespace journey
