/*
 * Describes the journal to the application: one route that makes a new JournalScreen each time its
 * builder is called and ignores the router state, a navigation link to that same route, and the
 * live handlers taken from journalLiveHandlers().
 */
#include "areas/journal/widgets/JournalArea.h"

#include "areas/journal/JournalLive.h"

#include "areas/journal/JournalRoutes.h"
#include "areas/journal/widgets/JournalScreen.h"
#include "l10n/texts/ShellTexts.h"

namespace zt {

AreaRegistration journalArea()
{
    AreaRoute journal{.pattern = routes::journal,
                      .area = AppArea::journal,
                      .screen = [](ProviderScope& scope, const RouterState&) -> QWidget* {
                          return new JournalScreen(scope);
                      }};
    return {.name = QStringLiteral("journal"),
            .routes = {journal},
            .link = SectionLink{AppArea::journal, &ShellTexts::areaJournal,
                                QStringLiteral("notifications"), routes::journal},
            .live = journalLiveHandlers()};
}

} // namespace zt
