/*
 * Wraps an ApiImage in a fixed square with masked corners, and creates it without an address so
 * that fit, fallback and placeholder are set before setUrl() names one.
 */
#include "kit/components/CompanyLogo.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/widgets/ApiImage.h"
#include "kit/widgets/AppIcon.h"

#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>

namespace zt {

CompanyLogo::CompanyLogo(ProviderScope& scope, const QString& address, QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(kSize, kSize);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, kSize, kSize), 4, 4);
    // A mask clips child widgets too, so the image needs no rounding of its own.
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_image = new ApiImage(scope, QString(), this);
    m_image->setFit(BoxFit::cover);
    m_image->setFallback(new AppIcon(AppIconData{QStringLiteral("buildings")}, kSize,
                                     colourAt(palette::secondaryText)));
    m_image->setPlaceholder(nullptr);
    // Trimming turns an address made only of spaces into an empty one.
    m_image->setUrl(address.trimmed());
    box->addWidget(m_image);
}

bool CompanyLogo::showsFallback() const
{
    return m_image->showing() == ApiImage::Showing::fallback;
}

} // namespace zt
