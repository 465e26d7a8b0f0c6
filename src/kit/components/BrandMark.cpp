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
    row->addWidget(new LogoImage(kLogoHeight, colourAt(palette::white), this), 0, Qt::AlignVCenter);
    auto* badge = new Surface(this);
    badge->setFill(colourAt(palette::black, 0.5));
    badge->setRadius(4);
    auto* badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins(6, 2, 6, 2);
    badgeRow->addWidget(
        makeLabel(QStringLiteral("Vesta"), 10, 600, colourAt(palette::white), badge, 1.5));
    row->addWidget(badge, 0, Qt::AlignVCenter);
    row->addStretch();
}

} // namespace zt
