#pragma once

#include <QtCore/QRect>

namespace zt {

// Where the cells of a log row lie, shared by the header and the rows so that they line up:
// "Logged at" 84, the event taking the rest, "Initiator" 160, "Event time" 92 and the map
// button's 36, after a 3-pixel strip and inside the row's padding.
struct DeviceLogColumns
{
    static constexpr int kTime = 84;
    static constexpr int kInitiator = 160;
    static constexpr int kEventTime = 92;
    static constexpr int kMap = 36;
    static constexpr int kStrip = 3;
    static constexpr int kPadding = 12;
    static constexpr int kGap = 8;
    static constexpr int kIcon = 18;

    QRect time;
    QRect event;
    QRect initiator;
    QRect eventTime;
    QRect map;

    // The cells of a row spanning line.
    static DeviceLogColumns of(const QRect& line);
};

} // namespace zt
