#pragma once

#include "areas/devices/EngineerAssignment.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class LineClampedText;
class Surface;

// The engineers of a device in a frame: "EMAIL", "ASSIGNED" and "ACTIONS"; a row holds the
// e-mail, the time of the assignment (or its text as received) and a red "Detach".
class AssignedEngineersTable : public QWidget
{
public:
    AssignedEngineersTable(const QList<EngineerAssignment>& engineers,
                           std::function<void(const EngineerAssignment&)> onUnassign,
                           QWidget* parent = nullptr);

    qsizetype rowCount() const { return m_emails.size(); }
    LineClampedText* emailCell(qsizetype row) const { return m_emails.at(row); }
    LineClampedText* assignedCell(qsizetype row) const { return m_times.at(row); }
    Surface* detachButton(qsizetype row) const { return m_detach.at(row); }

private:
    QList<LineClampedText*> m_emails;
    QList<LineClampedText*> m_times;
    QList<Surface*> m_detach;
};

} // namespace zt
