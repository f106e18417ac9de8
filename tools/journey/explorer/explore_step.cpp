/*
 * Turns steps to and from one line of tab-separated fields. The factories fill an Action or
 * StepTarget, and Action::Line and TargetLine write the fields through the verb and target word
 * tables. ParseAction reads them back through the same tables with ReadTarget and ReadNumber.
 * ReadTarget accepts the field counts TargetLine writes for each aim.
 */
#include "tools/journey/explorer/explore_step.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

namespace journey {
namespace {

struct VerbName {
    Verb verb;
    const char* word;
};
// ParseAction and VerbWord both look verbs up here, so a verb missing from this table is never
// read and is written as an empty word.
constexpr VerbName kVerbWords[] = {
    {Verb::Click, "click"}, {Verb::RightClick, "right-click"}, {Verb::DoubleClick, "double-click"},
    {Verb::Hold, "hold"},   {Verb::Type, "type"},              {Verb::Key, "key"},
    {Verb::Paste, "paste"},
};

// Each target's word and how many fields follow it (an entry's count of entries may be left out).
struct AimName {
    Aim aim;
    const char* word;
    size_t fields;
};
// fields counts the fields after the word; for entry, ReadTarget also accepts 2 besides the 1
// given here.
constexpr AimName kAimWords[] = {
    {Aim::Text, "text", 1}, {Aim::Kind, "kind", 2}, {Aim::Point, "point", 4}, {Aim::Item, "item", 1},
    {Aim::Caption, "caption", 1}, {Aim::Tab, "tab", 1}, {Aim::Row, "row", 2}, {Aim::Entry, "entry", 1},
    {Aim::Window, "window", 0},
};

const AimName& NameOf(Aim aim)
{
    for (const AimName& name : kAimWords)
        if (name.aim == aim)
            return name;
    // An aim not in the table falls back to the word of the first entry.
    return kAimWords[0];
}

// Always gives at least one field, and each tab starts a new one: a, tab, tab, b, tab gives four
// fields: a, empty, b, empty.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

bool ReadNumber(const std::string& field, int& number)
{
    // Requires a digit after an optional minus, which rejects leading spaces and a plus sign that
    // strtol alone would take. The end check then rejects trailing text such as 12x.
    const size_t digits = field.rfind('-', 0) == 0 ? 1 : 0;
    if (field.size() <= digits || !std::isdigit(static_cast<unsigned char>(field[digits])))
        return false;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(field.c_str(), &end, 10);
    // A value out of int's range fails through ERANGE, or through the bounds where long is wider
    // than int.
    if (*end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return false;
    number = static_cast<int>(value);
    return true;
}

// The target in fields [first, end) of a line.
bool ReadTarget(const std::vector<std::string>& fields, size_t first, size_t end, StepTarget& target)
{
    if (first >= end)
        return false;
    const AimName* name = nullptr;
    for (const AimName& known : kAimWords)
        if (fields[first] == known.word)
            name = &known;
    // given counts the fields after the target word; only entry may have 2 where the table says 1.
    const size_t given = end - first - 1;
    if (!name || (given != name->fields && !(name->aim == Aim::Entry && given == 2)))
        return false;
    // The target is reset first so nothing carries over. A number that fails may leave it half
    // filled, and ParseAction then discards it.
    target = StepTarget{};
    target.aim = name->aim;
    const auto number = [&](size_t i, int& into) { return ReadNumber(fields[first + i], into); };
    switch (name->aim) {
    case Aim::Text:
    case Aim::Item:
    case Aim::Caption:
    case Aim::Tab:
        target.name = fields[first + 1];
        return true;
    case Aim::Kind:
        target.name = fields[first + 1];
        return number(2, target.n);
    case Aim::Point:
        target.name = fields[first + 1];
        return number(2, target.n) && number(3, target.x) && number(4, target.y);
    case Aim::Row:
        return number(1, target.n) && number(2, target.row);
    case Aim::Entry:
        // A count of entries is written only when one is known.
        return number(1, target.n) && (given == 1 || (number(2, target.of) && target.of > 0));
    case Aim::Window:
        return true;
    }
    // Reached only for an aim value outside the enum.
    return false;
}

// Shared by the factories, which leave the fields they don't set at their defaults, so targets
// built the same way compare equal.
StepTarget Aimed(Aim aim, std::string name = std::string(), int n = 0)
{
    StepTarget target;
    target.aim = aim;
    target.name = std::move(name);
    target.n = n;
    return target;
}

}  // namespace

StepTarget StepTarget::Text(std::string text)
{
    return Aimed(Aim::Text, std::move(text));
}

StepTarget StepTarget::Kind(std::string className, int n)
{
    return Aimed(Aim::Kind, std::move(className), n);
}

StepTarget StepTarget::Point(std::string className, int n, int x, int y)
{
    StepTarget target = Aimed(Aim::Point, std::move(className), n);
    target.x = x;
    target.y = y;
    return target;
}

StepTarget StepTarget::Item(std::string name)
{
    return Aimed(Aim::Item, std::move(name));
}

StepTarget StepTarget::Caption(std::string tip)
{
    return Aimed(Aim::Caption, std::move(tip));
}

StepTarget StepTarget::Tab(std::string header)
{
    return Aimed(Aim::Tab, std::move(header));
}

StepTarget StepTarget::Row(int list, int row)
{
    StepTarget target = Aimed(Aim::Row, std::string(), list);
    target.row = row;
    return target;
}

StepTarget StepTarget::Entry(int n, int of)
{
    StepTarget target = Aimed(Aim::Entry, std::string(), n);
    target.of = of;
    return target;
}

StepTarget StepTarget::Window()
{
    return Aimed(Aim::Window);
}

bool StepTarget::operator==(const StepTarget& other) const
{
    // Every field is compared, even those the aim does not use, so a Row target with a stray name
    // differs from one without.
    return aim == other.aim && name == other.name && n == other.n && row == other.row && of == other.of &&
           x == other.x && y == other.y;
}

bool Action::operator==(const Action& other) const
{
    return verb == other.verb && window == other.window && target == other.target && key == other.key &&
           input == other.input;
}

Action KeyStep(std::string key)
{
    Action action;
    action.verb = Verb::Key;
    action.key = std::move(key);
    return action;
}

Action PasteStep(int input)
{
    Action action;
    action.verb = Verb::Paste;
    action.input = input;
    return action;
}

Action PointerStep(Verb verb, std::string window, StepTarget target)
{
    Action action;
    action.verb = verb;
    action.window = std::move(window);
    action.target = std::move(target);
    return action;
}

Action TypeStep(std::string window, StepTarget target, int input)
{
    Action action = PointerStep(Verb::Type, std::move(window), std::move(target));
    action.input = input;
    return action;
}

const char* VerbWord(Verb verb)
{
    for (const VerbName& name : kVerbWords)
        if (name.verb == verb)
            return name.word;
    return "";
}

std::string TargetLine(const StepTarget& target)
{
    std::string line = NameOf(target.aim).word;
    const auto add = [&](const std::string& field) { line += "\t" + field; };
    switch (target.aim) {
    case Aim::Text:
    case Aim::Item:
    case Aim::Caption:
    case Aim::Tab:
        add(target.name);
        break;
    case Aim::Kind:
        add(target.name);
        add(std::to_string(target.n));
        break;
    case Aim::Point:
        add(target.name);
        add(std::to_string(target.n));
        add(std::to_string(target.x));
        add(std::to_string(target.y));
        break;
    case Aim::Row:
        add(std::to_string(target.n));
        add(std::to_string(target.row));
        break;
    case Aim::Entry:
        add(std::to_string(target.n));
        // A count of zero or less is left out, so the line carries one number.
        if (target.of > 0)
            add(std::to_string(target.of));
        break;
    case Aim::Window:
        break;
    }
    return line;
}

std::string Action::Line() const
{
    // Key and paste lines are the verb and one field. Pointer lines add the window and target, and
    // type adds the input last: TypeStep("Notes", Kind("Edit", 2), 3) writes type, Notes, kind,
    // Edit, 2, 3 separated by tabs.
    std::string line = VerbWord(verb);
    if (verb == Verb::Key)
        return line + "\t" + key;
    if (verb == Verb::Paste)
        return line + "\t" + std::to_string(input);
    line += "\t" + window + "\t" + TargetLine(target);
    if (verb == Verb::Type)
        line += "\t" + std::to_string(input);
    return line;
}

bool ParseAction(const std::string& line, Action& action)
{
    std::string text = line;
    // Trailing CR and LF are dropped, so a line read with its ending still parses.
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    if (text.empty() || text[0] == '#')
        return false;
    // fields[0] exists even for a line without tabs.
    const std::vector<std::string> fields = SplitTabs(text);
    const VerbName* verb = nullptr;
    for (const VerbName& known : kVerbWords)
        if (fields[0] == known.word)
            verb = &known;
    if (!verb)
        return false;
    Action read;
    read.verb = verb->verb;
    switch (read.verb) {
    case Verb::Key:
        if (fields.size() != 2 || fields[1].empty())
            return false;
        read.key = fields[1];
        break;
    case Verb::Paste:
        if (fields.size() != 2 || !ReadNumber(fields[1], read.input))
            return false;
        break;
    case Verb::Type:
        // The input is the last field and the target lies between the window and it, so the six
        // fields above give the target kind, Edit, 2 and input 3. Four fields is the least: verb,
        // window, window and input.
        if (fields.size() < 4 || !ReadNumber(fields.back(), read.input) ||
            !ReadTarget(fields, 2, fields.size() - 1, read.target))
            return false;
        read.window = fields[1];
        break;
    // click, right-click, double-click and hold: every field after the window forms the target.
    default:
        if (fields.size() < 3 || !ReadTarget(fields, 2, fields.size(), read.target))
            return false;
        read.window = fields[1];
        break;
    }
    // Built in a local and stored only on success, so a failing line leaves action as it was.
    action = std::move(read);
    return true;
}

}  // namespace journey
