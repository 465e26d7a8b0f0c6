#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// Whether a service is provided: the title in grey over "Active" in blue or "Not provided".
// With a tap action the whole row takes a tap, Space and Enter, and shows an arrow.
class ServiceStatusRow : public Surface
{
public:
    ServiceStatusRow(const QString& title, bool active, std::function<void()> onTap,
                     QWidget* parent = nullptr);

    QString title() const;
    QString status() const;
    QColor statusColour() const;
    bool hasArrow() const { return m_arrow; }

private:
    QLabel* m_title;
    QLabel* m_status;
    bool m_arrow;
};

} // namespace zt
