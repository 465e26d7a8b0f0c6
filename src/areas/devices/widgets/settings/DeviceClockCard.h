#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QDateTime>

class QLabel;

namespace zt {

// What the device's clock shows now: its caption, the time, the date and the zone with its UTC
// label in the accent colour. The panel moves it on once a second.
class DeviceClockCard : public Surface
{
public:
    explicit DeviceClockCard(QWidget* parent = nullptr);

    void show(const QDateTime& now, int offset);

    QString timeText() const;
    QString dateText() const;
    QString zoneText() const;
    QLabel* zoneLabel() const { return m_zone; }

private:
    QLabel* m_time;
    QLabel* m_date;
    QLabel* m_zone;
};

} // namespace zt
