#pragma once

#include "areas/objects/card/DeviceLogRows.h"

#include <QtCore/QAbstractListModel>

namespace zt {

// The log's lines for the list view: a day's title, or a row of the view.
class DeviceLogListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the lines; an equal view changes nothing, so a rebuild that shows the same rows
    // keeps the scroll position and the current line.
    void setView(DeviceLogView view);
    const DeviceLogView& view() const { return m_view; }

    bool isTitle(int line) const;
    // The row of a row line; null for a title or a line out of range.
    const QJsonObject* rowAt(int line) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    DeviceLogView m_view;
};

} // namespace zt
