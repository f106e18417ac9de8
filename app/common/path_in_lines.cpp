#include "app/common/path_in_lines.h"

namespace {

constexpr size_t kLineColumns = 60;

// The columns a UTF-8 text takes in the box's font: one for ASCII, two for anything wider.
size_t ColumnsOf(const std::string& utf8)
{
    size_t columns = 0;
    for (const char byte : utf8) {
        const unsigned char b = static_cast<unsigned char>(byte);
        if (b < 0x80)
            columns += 1;
        else if (b >= 0xC0)
            columns += 2;  // a character's first byte
    }
    return columns;
}

}  // namespace

std::string PathInLines(const std::string& utf8Path)
{
    std::string lines, line;
    for (size_t i = 0; i < utf8Path.size();) {
        const size_t end = utf8Path.find('\\', i);
        const std::string part = utf8Path.substr(i, end == std::string::npos ? std::string::npos : end + 1 - i);
        if (!line.empty() && ColumnsOf(line) + ColumnsOf(part) > kLineColumns) {
            lines += line + "\n";
            line.clear();
        }
        line += part;
        i = end == std::string::npos ? utf8Path.size() : end + 1;
    }
    return lines + line;
}
