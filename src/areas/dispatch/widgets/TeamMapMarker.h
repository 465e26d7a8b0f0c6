#pragma once

#include "kit/map/MapMarker.h"

#include <QtCore/QString>
#include <QtGui/QColor>

namespace zt {

// A response team on the map: a dark circle with the wheel in its status colour (blue while
// online, grey otherwise) and the call sign under it. The box stands above the position: the
// middle of its bottom edge is on the team's coordinates.
class TeamMapMarker : public MapMarker
{
public:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 56;
    static constexpr int kCircle = 34;
    static constexpr int kIcon = 18;

    TeamMapMarker();

    // Only a change of look makes the picture again.
    void setLook(const QColor& status, const QString& callSign);
    const QColor& statusColour() const { return m_status; }
    const QString& callSign() const { return m_callSign; }

protected:
    void draw(QPainter& painter) const override;

private:
    QColor m_status;
    QString m_callSign;
};

} // namespace zt
