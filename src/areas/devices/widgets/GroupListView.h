#pragma once

#include <QtCore/QJsonObject>
#include <QtWidgets/QScrollArea>

namespace zt {

// The groups of a hub: a row per group with the folder mark, its name and its details, or the
// empty text centred when there are none.
class GroupListView : public QScrollArea
{
public:
    GroupListView(const QString& emptyText, const QList<QJsonObject>& groups, const QString& icon,
                  QWidget* parent = nullptr);

    // The rows' names and details, for what the list shows.
    QStringList shownNames() const;
    QStringList shownDetails() const;
    bool showsEmptyText() const { return m_empty; }

private:
    QStringList m_names;
    QStringList m_details;
    bool m_empty;
};

} // namespace zt
