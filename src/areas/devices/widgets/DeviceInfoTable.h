#pragma once

#include "areas/devices/DeviceListItem.h"

#include <QtWidgets/QScrollArea>

namespace zt {

class Clipboard;
class DeviceInfoRow;
class TimeSource;

// The overview of the selected device: its info rows, 10 apart, in a column at most 640 wide
// centred at the top of a scrolling area. "Copy" on the id puts it on the clipboard and says
// "Copied.".
class DeviceInfoTable : public QScrollArea
{
public:
    static constexpr int kMaxWidth = 640;

    // The clipboard and the time outlive the table.
    DeviceInfoTable(const DeviceListItem& device, Clipboard& clipboard, TimeSource& time,
                    QWidget* parent = nullptr);

    const QList<DeviceInfoRow*>& rows() const { return m_rows; }

private:
    QList<DeviceInfoRow*> m_rows;
};

} // namespace zt
