/*
 * Lays out a note with an icon on the left and a title over its text on the right, both wrapping.
 * The constructor does all the work; the labels are kept for the getters.
 */
#include "kit/components/InfoBanner.h"

#include "base/Palette.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

InfoBanner::InfoBanner(const QString& iconName, const QString& title, const QString& text,
                       QWidget* parent)
    : Surface(parent)
{
    setObjectName(QStringLiteral("infoBanner"));
    setFill(colourAt(palette::settingsCard));
    setRadius(8);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    // Aligned to the top, the icon stays level with the title when the text wraps over several
    // lines.
    row->addWidget(makeIcon(iconName, 22, colourAt(palette::secondaryText), this), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_title = makeLabel(title, 16, QFont::DemiBold, colourAt(palette::white), this);
    m_title->setWordWrap(true);
    m_text = makeLabel(text, 14, QFont::Normal, colourAt(palette::secondaryText), this);
    m_text->setWordWrap(true);
    texts->addWidget(m_title);
    texts->addWidget(m_text);
    row->addLayout(texts, 1);
}

} // namespace zt
