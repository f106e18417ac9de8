#include "tools/testing/mixed_optimisation_keys.h"

namespace {

// Out of line: the key goes to it in the register it went to PlaceOf in.
__attribute__((noinline)) void Note(std::vector<long long>& keys, long long key)
{
    keys.push_back(key);
}

}  // namespace

std::vector<long long> KeysNotListed(const std::vector<long long>& listed, const std::vector<long long>& offered)
{
    std::vector<long long> missing;
    for (long long key : offered) {
        if (PlaceOf(listed, key) == 0)
            Note(missing, key);
    }
    return missing;
}
