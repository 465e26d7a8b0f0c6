/*
 * Describes the objects area to the rest of the program: its three routes with the screens they
 * create, its navigation link and its handlers for live events.
 */
#include "areas/objects/widgets/ObjectsArea.h"

#include "areas/objects/ObjectsLive.h"

#include "areas/objects/ObjectsPageArgs.h"
#include "areas/objects/ObjectsRoutes.h"
#include "areas/objects/widgets/ObjectsSectionPage.h"
#include "areas/objects/widgets/trash/TrashScreen.h"
#include "l10n/texts/ShellTexts.h"

namespace zt {

AreaRegistration objectsArea()
{
    const ScreenFactory objectsPage = [](ProviderScope& scope,
                                         const RouterState& state) -> QWidget* {
        // The hub and the partition are taken from the router state each time a screen is created,
        // so one factory serves both the plain list and the page opened at a hub.
        const ObjectsPageArgs args = objectsPageArgs(state);
        return new ObjectsSectionPage(scope, args.hubId, args.partition);
    };
    AreaRoute objects{.pattern = routes::objects, .area = AppArea::objects, .screen = objectsPage};
    AreaRoute trash{.pattern = routes::trash,
                    .area = AppArea::trash,
                    .screen = [](ProviderScope& scope, const RouterState&) -> QWidget* {
                        return new TrashScreen(scope);
                    }};
    // Shares the factory and the area with the first route; only the pattern differs, so both lead
    // to an ObjectsSectionPage.
    AreaRoute oneHub{
        .pattern = routes::engineerDevices, .area = AppArea::objects, .screen = objectsPage};
    return {.name = QStringLiteral("objects"),
            .routes = {objects, trash, oneHub},
            .link = SectionLink{AppArea::objects, &ShellTexts::areaObjects,
                                QStringLiteral("object"), routes::objects},
            .live = objectsLiveHandlers()};
}

} // namespace zt
