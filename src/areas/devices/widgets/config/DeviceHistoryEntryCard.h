#pragma once

#include "areas/devices/config/DeviceHistoryEntry.h"
#include "kit/components/Surface.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

class QLabel;

namespace zt {

class InfoChip;
class LineClampedText;
class SeverityBadge;

// One event of a device's own history: its title with the severity badge, the device,
// partition and zone chips under it, and on the right its local date and time, or the warning
// that the device's clock is not set.
class DeviceHistoryEntryCard : public Surface
{
public:
    // The longest a title runs before it is cut.
    static constexpr int kTitleLines = 3;
    static constexpr int kWarningWidth = 150;

    explicit DeviceHistoryEntryCard(const QJsonObject& entry, QWidget* parent = nullptr);

    const DeviceHistoryEntry& entry() const { return m_entry; }
    QString title() const;
    // Absent without a severity.
    SeverityBadge* badge() const { return m_badge; }
    QStringList chips() const;
    QString date() const;
    QString clock() const;
    // Absent while the time is valid.
    QLabel* warning() const { return m_warning; }

private:
    DeviceHistoryEntry m_entry;
    LineClampedText* m_title;
    SeverityBadge* m_badge = nullptr;
    QList<InfoChip*> m_chips;
    QLabel* m_date;
    QLabel* m_clock;
    QLabel* m_warning = nullptr;
};

} // namespace zt
