/*
 * Draws a row of square buttons from a list of pager items and reports a press by its zero-based
 * page. Both setPages and setItems end in the same rebuild, which replaces the old buttons unless
 * the items are unchanged. The bar changes no page itself: the owner reacts to the callback and
 * passes in new items.
 */
#include "areas/company/widgets/teams/ResponseTeamsPagerBar.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

QString pagerLabel(const ResponseTeamsPagerItem& item)
{
    switch (item.kind) {
    case ResponseTeamsPagerKind::previous:
        return QStringLiteral("←");
    case ResponseTeamsPagerKind::next:
        return QStringLiteral("→");
    case ResponseTeamsPagerKind::ellipsis:
        return QStringLiteral("...");
    case ResponseTeamsPagerKind::page:
        break;
    }
    // Targets count from zero and labels from one: target 0 reads "1".
    return QString::number(item.target + 1);
}

} // namespace

ResponseTeamsPagerBar::ResponseTeamsPagerBar(std::function<void(int)> onPage, QWidget* parent)
    : QWidget(parent), m_onPage(std::move(onPage))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
}

void ResponseTeamsPagerBar::setPages(int page, int totalPages)
{
    setItems(responseTeamsPager(page, totalPages));
}

void ResponseTeamsPagerBar::setItems(const QList<ResponseTeamsPagerItem>& items)
{
    // An empty first list equals the initial m_items, so without m_set the call would stop here
    // and the bar would never be hidden.
    if (m_set && items == m_items)
        return;
    m_set = true;
    m_items = items;
    // Deletion waits for the event loop, since a press may lead back here while that button's own
    // handler is still running.
    for (Surface* button : std::as_const(m_buttons))
        button->deleteLater();
    m_buttons.clear();
    auto* row = static_cast<QHBoxLayout*>(layout());
    // takeAt hands over the layout item, which must be deleted here; the button it held is a
    // separate object.
    while (QLayoutItem* old = row->takeAt(0))
        delete old;
    const QColor accent = colourAt(accentColour());
    for (const ResponseTeamsPagerItem& item : m_items) {
        auto* button = new Surface(this);
        button->setFixedSize(kButton, kButton);
        button->setRadius(6);
        const bool ellipsis = item.kind == ResponseTeamsPagerKind::ellipsis;
        QColor text = colourAt(palette::white);
        if (ellipsis) {
            text = colourAt(palette::secondaryText);
        } else if (item.highlighted) {
            button->setFill(accent);
            text = colourAt(palette::black);
        } else {
            button->setFill(QColor(0x0B, 0x15, 0x24));
        }
        auto* box = new QHBoxLayout(button);
        box->setContentsMargins(0, 0, 0, 0);
        QLabel* label = makeLabel(pagerLabel(item), 13, QFont::DemiBold, text, button);
        label->setAlignment(Qt::AlignCenter);
        box->addWidget(label);
        if (!ellipsis) {
            // The handler keeps its own copy of the number, because item refers into m_items,
            // which the next rebuild replaces.
            const int target = item.target;
            button->setOnPress([this, target] {
                if (m_onPage)
                    m_onPage(target);
            });
            button->setKeyboardFocusRing(colourAt(palette::white));
            button->setPressable(item.enabled);
            button->setEnabled(item.enabled);
            if (!item.enabled) {
                // The button takes ownership of the effect.
                auto* faded = new QGraphicsOpacityEffect(button);
                faded->setOpacity(0.3);
                button->setGraphicsEffect(faded);
            }
        }
        row->addWidget(button);
        m_buttons.append(button);
    }
    setVisible(!m_items.isEmpty());
}

QStringList ResponseTeamsPagerBar::labels() const
{
    QStringList labels;
    for (const ResponseTeamsPagerItem& item : m_items)
        labels.append(pagerLabel(item));
    return labels;
}

} // namespace zt
