/*
 * Hands out one ascending list, built on the first call and shared by reference.
 */
#include "areas/relay/widgets/editor/TestIntervalChoices.h"

namespace zt {

const QList<int>& offeredTestIntervals()
{
    static const QList<int> minutes{5, 10, 15, 30, 60, 240, 720, 1440};
    return minutes;
}

} // namespace zt
