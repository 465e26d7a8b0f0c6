#pragma once

#include "kit/components/Surface.h"

#include <QtCore/QJsonObject>

#include <functional>

class QLabel;

namespace zt {

class AppIcon;
class PanelIconButton;

// One room of a hub: its buildings mark (the second variant for the default room), the name
// over the device count, "Edit", and "Delete" when the room may be deleted.
class RoomTile : public Surface
{
public:
    RoomTile(const QJsonObject& room, bool selected, int deviceCount, std::function<void()> onTap,
             std::function<void()> onEdit, std::function<void()> onDelete = {},
             QWidget* parent = nullptr);

    QString shownName() const;
    QString shownCount() const;
    AppIcon* mark() const { return m_mark; }
    PanelIconButton* editButton() const { return m_edit; }
    // Absent without a delete action.
    PanelIconButton* deleteButton() const { return m_delete; }

private:
    QLabel* m_name;
    QLabel* m_count;
    AppIcon* m_mark;
    PanelIconButton* m_edit;
    PanelIconButton* m_delete = nullptr;
};

} // namespace zt
