#pragma once

#include "kit/components/Surface.h"

#include <functional>

namespace zt {

class ApiImage;
class AppIcon;
class ProviderScope;

// The square avatar at the start of a zone or group card: the icon uploaded for the record
// when it has one, fitted whole, else the card's own icon in the accent colour. With an action
// a tap (or Return) runs it, and while the pointer is over the box a veil with a camera says
// that a new picture may be chosen; without one the avatar is a plain box that leaves the mouse
// to the card.
class ZoneIconAvatar : public Surface
{
public:
    static constexpr int kSize = 48;

    ZoneIconAvatar(ProviderScope& scope, const QString& icon, std::function<void()> onTap,
                   QWidget* parent = nullptr);

    // The record's "iconUrl" as the service sent it, placed as a photo's address is
    // (resolvePhotoUrl): a relative one below the API host. Empty shows the card's icon.
    void setIconUrl(const QString& iconUrl);
    // The address loaded, empty when none.
    QString imageUrl() const;
    ApiImage* image() const { return m_image; }
    AppIcon* fallbackIcon() const { return m_fallback; }
    // The veil over the box while the pointer is on it; none without an action.
    QWidget* veil() const { return m_veil; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ProviderScope& m_scope;
    ApiImage* m_image;
    AppIcon* m_fallback;
    QWidget* m_veil = nullptr;
};

} // namespace zt
