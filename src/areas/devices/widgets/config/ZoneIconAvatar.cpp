#include "areas/devices/widgets/config/ZoneIconAvatar.h"

#include "api/config/ServiceConfig.h"
#include "api/images/PhotoAddress.h"
#include "app/state/ProviderScope.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/ApiImage.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

namespace zone_icon_avatar {

constexpr quint32 kGround = 0xFF0B1524;
constexpr int kRadius = 8;
// Room between the box's edge and an uploaded picture fitted into it.
constexpr int kImageMargin = 4;

// The dark veil with a camera in its middle, laid over the whole box.
Surface* makeVeil(QWidget* parent)
{
    auto* veil = new Surface(parent);
    veil->setObjectName(QStringLiteral("zoneIconVeil"));
    veil->setFill(colourAt(0xFF000000, 0.54));
    veil->setRadius(kRadius);
    veil->setPressable(false);
    veil->setAttribute(Qt::WA_TransparentForMouseEvents);
    veil->setGeometry(0, 0, ZoneIconAvatar::kSize, ZoneIconAvatar::kSize);
    auto* centre = new QHBoxLayout(veil);
    centre->setContentsMargins(0, 0, 0, 0);
    auto* camera = new AppIcon(AppIconData{QStringLiteral("camera")}, 22,
                               colourAt(palette::white, 0.70), veil);
    camera->setObjectName(QStringLiteral("zoneIconCamera"));
    centre->addWidget(camera, 0, Qt::AlignCenter);
    veil->hide();
    return veil;
}

} // namespace zone_icon_avatar

ZoneIconAvatar::ZoneIconAvatar(ProviderScope& scope, const QString& icon,
                               std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_scope(scope)
{
    using namespace zone_icon_avatar;
    setObjectName(QStringLiteral("zoneIconAvatar"));
    setFixedSize(kSize, kSize);
    setRadius(kRadius);
    setFill(colourAt(kGround, 0.40));
    auto* fill = new QHBoxLayout(this);
    fill->setContentsMargins(kImageMargin, kImageMargin, kImageMargin, kImageMargin);
    m_image = new ApiImage(scope, QString(), this);
    m_image->setFit(BoxFit::contain);
    m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* fallback = new QWidget;
    auto* centre = new QHBoxLayout(fallback);
    centre->setContentsMargins(0, 0, 0, 0);
    m_fallback = new AppIcon(AppIconData{icon}, 24, colourAt(accentColour()), fallback);
    centre->addWidget(m_fallback, 0, Qt::AlignCenter);
    m_image->setFallback(fallback);
    fill->addWidget(m_image);
    if (onTap) {
        setOnPress(std::move(onTap));
        setKeyboardFocusRing(colourAt(palette::white));
        m_veil = makeVeil(this);
    } else {
        // A plain box: the card under it takes the pointer and the tap.
        setPressable(false);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void ZoneIconAvatar::setIconUrl(const QString& iconUrl)
{
    // The image loader decides whether the address it comes to may be loaded and with what;
    // whatever it refuses shows the card's icon.
    m_image->setUrl(resolvePhotoUrl(iconUrl, m_scope.read(serviceConfigProvider).apiBase()));
}

QString ZoneIconAvatar::imageUrl() const
{
    return m_image->url();
}

void ZoneIconAvatar::enterEvent(QEnterEvent* event)
{
    Surface::enterEvent(event);
    if (m_veil) {
        m_veil->raise();
        m_veil->show();
    }
}

void ZoneIconAvatar::leaveEvent(QEvent* event)
{
    Surface::leaveEvent(event);
    if (m_veil)
        m_veil->hide();
}

} // namespace zt
