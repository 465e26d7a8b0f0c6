/*
 * Answers a section's route, extra route prefix and label from one table. The accessors find the
 * row by the enumerator's position, so a new AppArea value needs its row at the same place in
 * kAreas.
 */
#include "app/AppArea.h"

#include "l10n/texts/ShellTexts.h"

namespace zt {

namespace {

struct AreaInfo
{
    const char* route;
    // Null when the section has no second prefix; areaRoutePrefixes then returns an empty list.
    const char* extraPrefix;
    // Called on each request for the label, so the table itself holds no wording.
    const Text* label;
};

// Indexed by AppArea.
constexpr AreaInfo kAreas[] = {
    {"/monitoring", nullptr, &ShellTexts::areaMonitoring},
    {"/journal", nullptr, &ShellTexts::areaJournal},
    {"/objects", "/engineer-devices", &ShellTexts::areaObjects},
    {"/trash", nullptr, &ShellTexts::areaTrash},
    {"/company", nullptr, &ShellTexts::areaCompany},
    {"/tickets", nullptr, &ShellTexts::areaTickets},
    {"/navigation-map", nullptr, &ShellTexts::areaMap},
    {"/relay", nullptr, &ShellTexts::areaRelay},
};

const AreaInfo& info(AppArea area)
{
    return kAreas[enumIndex(area)];
}

} // namespace

QString areaRoute(AppArea area)
{
    return QString::fromLatin1(info(area).route);
}

QStringList areaRoutePrefixes(AppArea area)
{
    const char* extra = info(area).extraPrefix;
    return extra ? QStringList{QString::fromLatin1(extra)} : QStringList{};
}

QString areaLabel(AppArea area)
{
    return (*info(area).label)();
}

} // namespace zt
