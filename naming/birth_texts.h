#pragma once
// The birth as the main window's five combo boxes give it (year, month, day, hour, minute texts): what
// the name report and the birth chart are opened with.
#include <string>

struct BirthTexts {
    std::string year;
    std::string month;
    std::string day;
    std::string hour;
    std::string minute;
};
