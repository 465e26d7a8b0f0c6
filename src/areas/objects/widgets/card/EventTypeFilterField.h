#pragma once

#include "areas/journal/JournalEventType.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;

namespace zt {

// The log's type filter: the grey label "Event type" above a 200 × 38 list of "All types" (no
// type) and one item per type, valued by the type's id and named by the category label of its
// name in capitals, else its description, else its name. A choice calls the change with its id.
class EventTypeFilterField : public QWidget
{
public:
    using Change = std::function<void(std::optional<QString>)>;

    static constexpr int kBoxWidth = 200;
    static constexpr int kBoxHeight = 38;

    explicit EventTypeFilterField(Change change, QWidget* parent = nullptr);

    // Rebuilds the items only when the types or the choice differ from those shown.
    void setTypes(const QList<JournalEventType>& types, const std::optional<QString>& chosen);

    QComboBox* box() const { return m_box; }

private:
    Change m_change;
    QLabel* m_label;
    QComboBox* m_box;
    QList<JournalEventType> m_types;
    bool m_filling = false;
};

// What the filter names a type by.
QString eventTypeFilterText(const JournalEventType& type);

} // namespace zt
