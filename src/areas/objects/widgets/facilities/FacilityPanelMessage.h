#pragma once

#include <QtWidgets/QLabel>

namespace zt {

// A line of the "Spaces" panel in place of its tiles: the error of the last load or "No
// facilities", centred, grey, 13 px, as plain text.
class FacilityPanelMessage : public QLabel
{
public:
    explicit FacilityPanelMessage(const QString& text, QWidget* parent = nullptr);
};

} // namespace zt
