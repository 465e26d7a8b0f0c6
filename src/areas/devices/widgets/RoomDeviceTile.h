#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QJsonObject>

#include <functional>

class QLabel;

namespace zt {

class PanelIconButton;

// One device inside a room: the radar mark, its name over its type, and "Detach from the room".
class RoomDeviceTile : public Surface
{
public:
    RoomDeviceTile(const QJsonObject& device, std::function<void()> onDetach,
                   QWidget* parent = nullptr);

    QString shownName() const;
    QString shownType() const;
    PanelIconButton* detachButton() const { return m_detach; }

private:
    QLabel* m_name;
    QLabel* m_type;
    PanelIconButton* m_detach;
};

} // namespace zt
