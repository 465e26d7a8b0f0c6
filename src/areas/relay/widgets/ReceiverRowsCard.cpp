/*
 * Stacks the rows it is given without gaps, puts a one-pixel divider between neighbours and masks
 * itself to rounded corners whenever its size changes.
 */
#include "areas/relay/widgets/ReceiverRowsCard.h"

#include "base/Palette.h"
#include "kit/widgets/RoundedMask.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

ReceiverRowsCard::ReceiverRowsCard(const QList<QWidget*>& rows, QWidget* parent) : Surface(parent)
{
    setObjectName(QStringLiteral("receiverRowsCard"));
    setFill(colourAt(palette::buttonSurface));
    setRadius(kRadius);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // A divider goes before each row but the first: three rows get two, a single row or an
        // empty list none.
        if (i > 0) {
            auto* divider = new Surface(this);
            divider->setObjectName(QStringLiteral("receiverRowsDivider"));
            divider->setFixedHeight(1);
            divider->setFill(colourAt(palette::cardSurface));
            column->addWidget(divider);
            m_dividers.append(divider);
        }
        // From here the card owns the row and deletes it with itself.
        rows[i]->setParent(this);
        column->addWidget(rows[i]);
    }
}

void ReceiverRowsCard::resizeEvent(QResizeEvent* event)
{
    Surface::resizeEvent(event);
    // The rows paint their own ground; the first and the last keep inside the corners.
    maskToRoundedRect(*this, kRadius);
}

} // namespace zt
