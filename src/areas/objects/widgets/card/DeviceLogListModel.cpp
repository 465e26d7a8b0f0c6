/*
 * Serves a log view to a Qt list in which a line is either a day title or an event. The view's
 * lines give the order on screen, and an event line holds an index into its rows, so rowAt() goes
 * through the line to reach the record.
 */
#include "areas/objects/widgets/card/DeviceLogListModel.h"

#include "areas/objects/card/DeviceLogRowLook.h"

namespace zt {

void DeviceLogListModel::setView(DeviceLogView view)
{
    // An equal view stops here, because a reset makes attached views drop their selection.
    if (view == m_view)
        return;
    beginResetModel();
    m_view = std::move(view);
    endResetModel();
}

bool DeviceLogListModel::isTitle(int line) const
{
    return line >= 0 && line < m_view.lines.size() && m_view.lines.at(line).isHeader();
}

const QJsonObject* DeviceLogListModel::rowAt(int line) const
{
    if (line < 0 || line >= m_view.lines.size() || m_view.lines.at(line).isHeader())
        return nullptr;
    // The pointer leads into m_view and holds only until the next setView().
    return &m_view.rows.at(m_view.lines.at(line).event);
}

int DeviceLogListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : int(m_view.lines.size());
}

QVariant DeviceLogListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    if (isTitle(index.row()))
        return m_view.lines.at(index.row()).dayHeader;
    const QJsonObject* row = rowAt(index.row());
    return row ? deviceLogEventText(*row) : QVariant();
}

Qt::ItemFlags DeviceLogListModel::flags(const QModelIndex& index) const
{
    // A title is not a line to stand on.
    if (!index.isValid() || isTitle(index.row()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace zt
