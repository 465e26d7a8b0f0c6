#include "areas/devices/widgets/config/ZoneIconAvatar.h"

#include "api/config/ServiceConfig.h"
#include "app/state/ProviderScope.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/ApiImage.h"
#include "kit/widgets/AppIcon.h"
#include "kit/widgets/RoundedMask.h"

#include <QtCore/QUrl>
#include <QtWidgets/QBoxLayout>

namespace zt {

ZoneIconAvatar::ZoneIconAvatar(ProviderScope& scope, const QString& icon,
                               std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_scope(scope)
{
    setObjectName(QStringLiteral("zoneIconAvatar"));
    setFixedSize(kSize, kSize);
    setRadius(kSize / 2.0);
    setFill(colourAt(accentColour(), 0.18));
    auto* fill = new QHBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    m_image = new ApiImage(scope, QString(), this);
    m_image->setFit(BoxFit::cover);
    m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* fallback = new QWidget;
    auto* centre = new QHBoxLayout(fallback);
    centre->setContentsMargins(0, 0, 0, 0);
    m_fallback = new AppIcon(AppIconData{icon}, 24, colourAt(palette::white), fallback);
    centre->addWidget(m_fallback, 0, Qt::AlignCenter);
    m_image->setFallback(fallback);
    fill->addWidget(m_image);
    m_image->setFixedSize(kSize, kSize);
    maskToRoundedRect(*m_image, kSize / 2.0);
    if (onTap) {
        setOnPress(std::move(onTap));
        setHoverOverlay(colourAt(palette::white, 0.10));
        setKeyboardFocusRing(colourAt(palette::white));
    }
}

void ZoneIconAvatar::setIconUrl(const QString& iconUrl)
{
    const QString trimmed = iconUrl.trimmed();
    QString address;
    if (!trimmed.isEmpty()) {
        const QUrl url(trimmed);
        // An uploaded icon's address may be relative to the API; the loader decides whether
        // the address it comes to may be loaded and with what.
        address = url.isRelative()
                      ? m_scope.read(serviceConfigProvider).apiBase().resolved(url).toString()
                      : trimmed;
    }
    m_image->setUrl(address);
}

QString ZoneIconAvatar::imageUrl() const
{
    return m_image->url();
}

} // namespace zt
