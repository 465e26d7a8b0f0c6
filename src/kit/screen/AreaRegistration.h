#pragma once

#include "api/live/LiveHandler.h"
#include "app/AppArea.h"
#include "app/router/Router.h"
#include "kit/SectionLink.h"

#include <QtCore/QList>

#include <functional>
#include <optional>

class QWidget;

namespace zt {

class ProviderScope;

// Builds the page of a route, anew on every visit and on every change of language.
using ScreenFactory = std::function<QWidget*(ProviderScope& scope, const RouterState& state)>;

// One route of an area.
struct AreaRoute
{
    QString pattern;
    // The section whose roles open the route, at its fixed part and below. None makes it a
    // public page: outside the navigation shell, and open only to the signed out.
    std::optional<AppArea> area = std::nullopt;
    // Nothing for a route that always redirects.
    ScreenFactory screen = {};
    // A redirect of this route alone.
    Router::Redirect redirect = {};
};

// What an area brings to the console: its routes with their guard and pages, its section of the
// navigation bar, and what it does with the alerts channel's messages. Its session's providers
// declare themselves where they are defined. The console lists one registration per area and
// builds its routes, its guard, its navigation bar, its choice of page and the alerts channel's
// dispatch table from that list.
struct AreaRegistration
{
    QString name;
    // A section opens at the first route given for it.
    QList<AreaRoute> routes = {};
    std::optional<SectionLink> link = std::nullopt;
    // The area's handlers of the alerts channel's messages, from its logic library.
    QList<LiveHandler> live = {};
    // Tabs the navigation bar shows after its links while the area's section is among them.
    std::function<QWidget*(ProviderScope& scope)> sectionTabs = {};
    // A strip the shell shows above every page of every section.
    std::function<QWidget*(ProviderScope& scope, QWidget* parent)> shellStrip = {};
};

} // namespace zt
