#pragma once

#include "app/WsToastVariant.h"
#include "base/ValueType.h"
#include "l10n/ShownText.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace zt {

struct BannerAction
{
    ShownText label;
    std::function<void()> onPressed;

    bool operator==(const BannerAction& other) const;
};

// One in-app banner. Posting a banner with an id already shown replaces that one.
struct AppBanner
{
    QString id;
    // Our own words are kept as which text they are, so a change of language rewords a banner
    // that is showing; words from the server stay as they came.
    ShownText title;
    ShownText text;
    // Modal: the title's colour (white when none); quiet: icon and title (#60A5FA when none).
    std::optional<quint32> color;
    WsToastVariant variant = WsToastVariant::quiet;
    // The buttons of a modal card, in order; quiet cards show none.
    QList<BannerAction> actions;

    // The colour prints as #AARRGGBB, the actions by their labels.
    ZT_VALUE(AppBanner, id, title, text, color, variant, actions);
};

struct BannerState
{
    QList<AppBanner> items;
    // Quiet banners are not accepted while set; never saved.
    bool quietMuted = false;

    bool operator==(const BannerState&) const = default;
};

} // namespace zt
