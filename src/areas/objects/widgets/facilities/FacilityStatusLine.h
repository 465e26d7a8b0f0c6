#pragma once

#include "areas/objects/facilities/MyFacility.h"

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

class LineClampedText;

// The state of a facility on one line: its status text in the state's colour, a 6 px dot (red
// when offline, the accent when online) and "Online" or "Offline" in grey.
class FacilityStatusLine : public QWidget
{
public:
    explicit FacilityStatusLine(const MyFacility& facility, QWidget* parent = nullptr);

    LineClampedText* statusLabel() const { return m_status; }
    LineClampedText* connectionLabel() const { return m_connection; }
    QColor dotColour() const;

private:
    LineClampedText* m_status;
    QWidget* m_dot;
    LineClampedText* m_connection;
};

} // namespace zt
