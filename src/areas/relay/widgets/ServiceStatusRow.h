#pragma once

#include "areas/relay/widgets/CaptionValueRow.h"

namespace zt {

// Whether a service is provided: the title in grey over "Active" in blue or "Not provided".
class ServiceStatusRow : public CaptionValueRow
{
public:
    ServiceStatusRow(const QString& title, bool active, std::function<void()> onTap,
                     QWidget* parent = nullptr);

    QString title() const { return caption(); }
    QString status() const { return value(); }
    QColor statusColour() const { return valueColour(); }
};

} // namespace zt
