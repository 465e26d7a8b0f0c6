/*
 * Builds a title bar of fixed height that grows only sideways and keeps its title in a single
 * label, which title() reads back.
 */
#include "kit/components/PageTitleBar.h"

#include "base/Palette.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

PageTitleBar::PageTitleBar(const QString& title, QWidget* parent) : Surface(parent)
{
    setObjectName(QStringLiteral("pageTitleBar"));
    setFill(colourAt(palette::cardSurface));
    setUnderline(colourAt(palette::border), 1);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    // The 1 px bottom margin matches the underline's width, leaving 56 - 1 = 55 px of height for
    // the title.
    row->setContentsMargins(16, 0, 16, 1);
    m_title = makeLabel(title, 18, QFont::DemiBold, colourAt(palette::white), this);
    m_title->setAlignment(Qt::AlignCenter);
    row->addWidget(m_title);
}

QString PageTitleBar::title() const
{
    return m_title->text();
}

} // namespace zt
