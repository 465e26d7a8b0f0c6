/*
 * Fills a shared table frame with one row per engineer, once, in the constructor. A changed list
 * therefore needs a new table. The cells of each row are also kept in three lists that grow
 * together, so one index means the same engineer in all of them.
 */
#include "areas/objects/widgets/access/AssignedEngineersTable.h"

#include "areas/devices/access/AccessTimes.h"
#include "areas/devices/texts/DeviceAccessTexts.h"
#include "areas/objects/widgets/access/AccessTableLook.h"
#include "kit/components/LineClampedText.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

AssignedEngineersTable::AssignedEngineersTable(
    const QList<EngineerAssignment>& engineers,
    std::function<void(const EngineerAssignment&)> onUnassign, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("assignedEngineersTable"));
    // Shares of 3, 2 and 1; the cells given to makeRow() below must keep this order.
    const QList<access_table::Column> columns{{DeviceAccessTexts::emailColumn(), 3, false},
                                              {DeviceAccessTexts::assignedColumn(), 2, false},
                                              {DeviceAccessTexts::actionsColumn(), 1, true}};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Set by makeFrame(), which therefore has to run before the loop.
    QBoxLayout* rows = nullptr;
    column->addWidget(access_table::makeFrame(columns, rows, this));
    for (const EngineerAssignment& engineer : engineers) {
        LineClampedText* email =
            access_table::outsideCell(engineer.engineerEmail, QFont::DemiBold, this);
        LineClampedText* time =
            access_table::outsideCell(assignedAtText(engineer.assignedAt), QFont::Normal, this);
        // The lambda holds its own copies of the handler and the engineer, so the button works
        // after the constructor's arguments are gone.
        Surface* detach = access_table::makeRedTextButton(
            DeviceAccessTexts::detach(), [onUnassign, engineer] { onUnassign(engineer); }, this);
        rows->addWidget(access_table::makeRow(columns, {email, time, detach}, this));
        m_emails.append(email);
        m_times.append(time);
        m_detach.append(detach);
    }
}

} // namespace zt
