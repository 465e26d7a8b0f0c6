/*
 * Lays a logo and a half-transparent black badge side by side, with a stretch after them that
 * gathers the spare width at the end. The compact state has no field of its own: setCompact()
 * hides the badge and isCompact() reads that flag back.
 */
#include "kit/components/BrandMark.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/widgets/LogoImage.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

BrandMark::BrandMark(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* logo = new LogoImage(kLogoHeight, colourAt(palette::white), this);
    row->addWidget(logo, 0, Qt::AlignVCenter);
    auto* badge = new Surface(this);
    m_badge = badge;
    m_logo = logo;
    badge->setFill(colourAt(palette::black, 0.5));
    badge->setRadius(4);
    auto* badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins(6, 2, 6, 2);
    badgeRow->addWidget(
        makeLabel(QStringLiteral("Vesta"), 10, 600, colourAt(palette::white), badge, 1.5));
    row->addWidget(badge, 0, Qt::AlignVCenter);
    row->addStretch();
}

void BrandMark::setCompact(bool compact)
{
    m_badge->setHidden(compact);
}

bool BrandMark::isCompact() const
{
    // The explicit flag is asked, not isVisible(), which is also false while the parent has yet to
    // be shown.
    return m_badge->isHidden();
}

int BrandMark::fullWidth() const
{
    // The row's margins are zero, so logo, gap and badge add up to the whole width.
    const auto* row = static_cast<const QBoxLayout*>(layout());
    // The logo has a fixed size and no hint of its own.
    return m_logo->minimumWidth() + row->spacing() + m_badge->sizeHint().width();
}

} // namespace zt
