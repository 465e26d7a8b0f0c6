/*
 * Builds a tab from a Surface, its label and, when there is something to count, a smaller Surface
 * as the pill. All is decided in the constructor: selection only picks the fill's opacity, and
 * both pill pointers stay null without a count.
 */
#include "kit/components/TabCountBadge.h"

#include "base/Palette.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

// No count, 0 and negative numbers give an empty string; 99 gives "99" and 100 gives "99+".
QString TabCountBadge::countText(std::optional<int> count)
{
    if (!count || *count <= 0)
        return {};
    return *count > 99 ? QStringLiteral("99+") : QString::number(*count);
}

TabCountBadge::TabCountBadge(const QString& label, std::optional<int> count,
                             const QColor& badgeColour, bool selected,
                             std::function<void()> onPress, QWidget* parent)
    : Surface(parent)
{
    setFill(colourAt(palette::white, selected ? 0.16 : 0.10));
    setRadius(8);
    setHoverOverlay(colourAt(palette::white, 0.06));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 9, 16, 9);
    row->setSpacing(8);
    row->addWidget(makeLabel(label, 14, 500, colourAt(palette::white), this));
    const QString shown = countText(count);
    if (!shown.isEmpty()) {
        m_pill = new Surface(this);
        m_pill->setFill(badgeColour);
        // Half of the minimum size of 18, so a short count sits in a circle and a longer one
        // widens it into a pill.
        m_pill->setRadius(9);
        m_pill->setMinimumSize(18, 18);
        // Clicks and hover on the pill go to the tab underneath.
        m_pill->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* pillRow = new QHBoxLayout(m_pill);
        pillRow->setContentsMargins(5, 0, 5, 0);
        m_pillLabel = makeLabel(shown, 11, 700, colourAt(palette::black), m_pill);
        m_pillLabel->setAlignment(Qt::AlignCenter);
        pillRow->addWidget(m_pillLabel);
        row->addWidget(m_pill);
    }
    setOnPress(std::move(onPress));
}

QString TabCountBadge::pillText() const
{
    return m_pillLabel ? m_pillLabel->text() : QString();
}

// Without a pill this is an invalid QColor, not a transparent one.
QColor TabCountBadge::pillColour() const
{
    return m_pill ? m_pill->fill() : QColor();
}

} // namespace zt
