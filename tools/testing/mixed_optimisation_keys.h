#pragma once
// A template function that both the library below and a test source compile a copy of (the linker keeps
// one, the test program's), and a caller in the library that needs its argument again after the call.
#include <cstddef>
#include <vector>

// 1-based place of the key in the list, 0 when it is not there. Out of line, and called as itself rather
// than as a copy GCC makes for one caller (noclone), as a function called from many places is.
template <class Key>
__attribute__((noinline, noclone)) int PlaceOf(const std::vector<Key>& list, Key key)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == key)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

// The keys offered that the list does not hold, in the order offered.
std::vector<long long> KeysNotListed(const std::vector<long long>& listed, const std::vector<long long>& offered);
