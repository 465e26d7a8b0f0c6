/*
 * Stacks ready-made info rows in one filled, rounded card and separates them with thin lines.
 */
#include "areas/relay/widgets/ReceiverInfoGroup.h"

#include "areas/relay/widgets/ReceiverInfoRow.h"
#include "base/Palette.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

ReceiverInfoGroup::ReceiverInfoGroup(const QList<ReceiverInfoRow*>& rows, QWidget* parent)
    : Surface(parent), m_rows(rows)
{
    setObjectName(QStringLiteral("receiverInfoGroup"));
    setFill(colourAt(palette::buttonSurface));
    setRadius(10);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (ReceiverInfoRow* row : rows) {
        // A line goes before every row but the first, so three rows get two lines and a single row
        // none. An empty list never enters the loop, so first() is not called on it.
        if (row != rows.first()) {
            auto* line = new Surface(this);
            line->setFill(colourAt(palette::border));
            line->setFixedHeight(1);
            column->addWidget(line);
        }
        // Makes the group the owner, so the rows are deleted with it.
        row->setParent(this);
        column->addWidget(row);
    }
}

} // namespace zt
