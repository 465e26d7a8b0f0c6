/*
 * Lays the given rows out in one column on a rounded card, with a one-pixel line before each row
 * but the first: three rows get two lines, an empty list none.
 */
#include "areas/relay/widgets/ServicesCard.h"

#include "base/Palette.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

ServicesCard::ServicesCard(const QList<QWidget*>& rows, QWidget* parent) : Surface(parent)
{
    setObjectName(QStringLiteral("servicesCard"));
    setFill(colourAt(palette::buttonSurface));
    setRadius(12);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            auto* divider = new QWidget(this);
            divider->setObjectName(QStringLiteral("servicesCardDivider"));
            divider->setFixedHeight(1);
            // A plain child widget paints no background by itself; without this the Window colour
            // set below would not show.
            divider->setAutoFillBackground(true);
            QPalette look = divider->palette();
            look.setColor(QPalette::Window, colourAt(palette::border));
            divider->setPalette(look);
            column->addWidget(divider);
        }
        // The card owns the row from here on, and deletes it with its other children.
        rows[i]->setParent(this);
        column->addWidget(rows[i]);
    }
}

} // namespace zt
