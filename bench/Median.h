#pragma once

#include <algorithm>
#include <vector>

namespace zt::bench {

// The middle of a handful of rounds: a disk whose rate swings moves it less than the mean.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace zt::bench
