/*
 * Builds a Surface whose press runs the given action. A stretching column holds the title over the
 * subtitle, and the arrow keeps its own width at the right. The labels and the icon let the mouse
 * through, so hover and clicks on them still reach the row.
 */
#include "kit/components/SettingsNavRow.h"

#include "base/Palette.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

SettingsNavRow::SettingsNavRow(const QString& title, const QString& subtitle,
                               std::function<void()> onTap, QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("settingsNavRow"));
    setAccessibleName(title);
    setHoverOverlay(withOpacity(colourAt(palette::white), 0.04));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 12, 10);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = makeLabel(title, 16, QFont::Normal, colourAt(palette::white), this);
    m_title->setWordWrap(true);
    m_subtitle = makeLabel(subtitle, 14, QFont::Normal, colourAt(palette::secondaryText), this);
    m_subtitle->setWordWrap(true);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    row->addLayout(texts, 1);
    row->addWidget(
        makeIcon(QStringLiteral("altArrowRight"), 20, colourAt(palette::secondaryText), this), 0,
        Qt::AlignVCenter);
    setOnPress(std::move(onTap));
    // Besides the colour, this sets the Tab focus policy, without which Surface::keyPressEvent
    // ignores Space and Enter.
    setKeyboardFocusRing(colourAt(palette::white));
}

} // namespace zt
