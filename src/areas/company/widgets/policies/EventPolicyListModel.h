#pragma once

#include "areas/company/policies/EventPolicyItem.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QSet>

namespace zt {

// The events of the editor's list: their labels, whether the company set each, and in edit
// mode whether each is ticked. Only the rows in sight are drawn, so a category of thousands of
// events follows each typed character at once.
class EventPolicyListModel : public QAbstractListModel
{
public:
    // Whether the company set the event itself.
    static constexpr int kConfiguredRole = Qt::UserRole + 1;
    static constexpr int kKeyRole = Qt::UserRole + 2;

    explicit EventPolicyListModel(QObject* parent = nullptr);

    // With ticks the rows show the selection and keep it in step with it.
    void setItems(QList<EventPolicyItem> items, bool ticks);
    void setSelection(const QSet<QString>& selected);
    const QList<EventPolicyItem>& items() const { return m_items; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<EventPolicyItem> m_items;
    QSet<QString> m_selected;
    bool m_ticks = false;
};

} // namespace zt
