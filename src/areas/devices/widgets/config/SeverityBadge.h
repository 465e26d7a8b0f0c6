#pragma once

#include "areas/devices/config/DeviceHistoryEntry.h"
#include "kit/components/Surface.h"

class QLabel;

namespace zt {

// The severity of an event in capitals on a pill of its tone's colour: red for errors, amber
// for warnings, the accent for information and grey for any other word.
class SeverityBadge : public Surface
{
public:
    // A longer text is cut with an ellipsis and shown whole as the tooltip.
    static constexpr int kMaxTextWidth = 260;

    explicit SeverityBadge(const QString& severity, QWidget* parent = nullptr);

    QString text() const;
    QColor colour() const { return m_colour; }

    static QColor toneColour(SeverityTone tone);

private:
    QLabel* m_label;
    QColor m_colour;
};

} // namespace zt
