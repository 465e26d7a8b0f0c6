/*
 * Builds the scroll area, a width-limited holder and its column, and hands back bare pointers that
 * Qt's parent chain owns.
 */
#include "kit/components/SettingsPageColumn.h"

#include "kit/components/CardScrollBar.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>

namespace zt {

SettingsPageColumn makeSettingsPageColumn(QWidget* parent, int maxWidth, int gap)
{
    auto* scroll = new QScrollArea(parent);
    useCardScrollBar(*scroll);
    scroll->setWidgetResizable(true);
    auto* body = new QWidget(scroll);
    auto* outer = new QHBoxLayout(body);
    outer->setContentsMargins(16, gap, 16, gap);
    auto* holder = new QWidget(body);
    holder->setMaximumWidth(maxWidth);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    outer->addStretch(1);
    // With stretches of 1, 100 and 1 the holder takes nearly all the width until it reaches
    // maxWidth; the rest is then split evenly.
    outer->addWidget(holder, 100);
    outer->addStretch(1);
    scroll->setWidget(body);
    // QScrollArea::setWidget() turns this on, so it has to be turned off afterwards.
    body->setAutoFillBackground(false);
    return {scroll, holder, column};
}

} // namespace zt
