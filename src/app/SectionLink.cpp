/*
 * Builds the navigation bar's links on each call, taking the routes from areaRoute so that they
 * match the section table.
 */
#include "app/SectionLink.h"

namespace zt {

QList<SectionLink> shellSectionLinks()
{
    return {
        {AppArea::monitoring, QStringLiteral("monitoring"), areaRoute(AppArea::monitoring)},
        {AppArea::journal, QStringLiteral("notifications"), areaRoute(AppArea::journal)},
        {AppArea::objects, QStringLiteral("object"), areaRoute(AppArea::objects)},
        {AppArea::tickets, QStringLiteral("contract-green"), areaRoute(AppArea::tickets)},
    };
}

} // namespace zt
