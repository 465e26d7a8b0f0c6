#pragma once

#include "kit/components/Surface.h"

#include <functional>

namespace zt {

class ApiImage;
class AppIcon;
class ProviderScope;

// The round avatar of a zone or group card: the icon uploaded for the record when it has one,
// else the card's own icon. A tap calls onTap when given; without it the avatar leaves the
// mouse to the card.
class ZoneIconAvatar : public Surface
{
public:
    static constexpr int kSize = 48;

    ZoneIconAvatar(ProviderScope& scope, const QString& icon, std::function<void()> onTap,
                   QWidget* parent = nullptr);

    // The record's "iconUrl" as the service sent it; a relative address is taken below the API
    // base. Empty shows the card's icon.
    void setIconUrl(const QString& iconUrl);
    // The absolute address loaded, empty when none.
    QString imageUrl() const;
    ApiImage* image() const { return m_image; }
    AppIcon* fallbackIcon() const { return m_fallback; }

private:
    ProviderScope& m_scope;
    ApiImage* m_image;
    AppIcon* m_fallback;
};

} // namespace zt
