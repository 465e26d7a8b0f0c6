/*
 * Supplies the scrolling column, the card and the hint that a maintenance section is put together
 * from. The two builder functions return an outer holder that carries the margins, so a caller
 * adds that holder to its layout and the spacing comes with it.
 */
#include "areas/devices/widgets/settings/MaintenanceBlocks.h"

#include "areas/devices/widgets/settings/MaintenanceActionRow.h"
#include "base/Palette.h"
#include "kit/components/CardScrollBar.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

namespace zt {

SettingsPanelList::SettingsPanelList(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("settingsPanelList"));
    useCardScrollBar(*this);
    setWidgetResizable(true);
    // Made without a parent because setWidget() takes ownership of it.
    auto* content = new QWidget;
    setWidget(content);
    // setWidget() fills the content's background; the section shows the pane's own ground.
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 24, 0, 24);
    m_column->setSpacing(0);
    // The stretch takes the spare height, so short content stays at the top. It must remain the
    // last item, as add() counts on that.
    m_column->addStretch(1);
}

void SettingsPanelList::add(QWidget* block)
{
    // The last item is the stretch: with two blocks in place count() is 3, so the new block goes
    // in at index 2, after them.
    m_column->insertWidget(m_column->count() - 1, block);
}

Surface* maintenanceActionCard(MaintenanceActionRow* row, QWidget* parent)
{
    auto* holder = new Surface(parent);
    holder->setObjectName(QStringLiteral("maintenanceActionCard"));
    auto* margins = new QVBoxLayout(holder);
    margins->setContentsMargins(16, 0, 16, 0);
    auto* card = new Surface(holder);
    card->setFill(colourAt(palette::cardSurface));
    card->setBorder(colourAt(palette::border), 1);
    card->setRadius(14);
    auto* inside = new QVBoxLayout(card);
    inside->setContentsMargins(0, 0, 0, 0);
    // The row comes with the parent its maker gave it and belongs to the card from here on.
    row->setParent(card);
    inside->addWidget(row);
    margins->addWidget(card);
    return holder;
}

QWidget* maintenanceHint(const QString& text, QWidget* parent)
{
    auto* hint = new QWidget(parent);
    hint->setObjectName(QStringLiteral("maintenanceHint"));
    auto* margins = new QVBoxLayout(hint);
    margins->setContentsMargins(20, 10, 20, 0);
    QLabel* label = makeLabel(text, 13, QFont::Normal, colourAt(palette::secondaryText), hint);
    label->setWordWrap(true);
    margins->addWidget(label);
    return hint;
}

QLabel* maintenanceHintLabel(QWidget* hint)
{
    // A hint holds a single label, so the first one found is the right one; a null hint gives
    // null.
    return hint ? hint->findChild<QLabel*>() : nullptr;
}

} // namespace zt
