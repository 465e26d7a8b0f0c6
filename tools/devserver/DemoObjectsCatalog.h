#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt::dev {

// One row of the unified objects list as the double keeps it.
struct DemoObjectRow
{
    // {"rowType", "object"} as the list sends it.
    QJsonObject element;
    // The object filters the row belongs to besides "ALL".
    QStringList filters;
};

// The generated part of the demo objects list: a few hundred hubs, devices and partitions shown
// as objects, made from their position alone, so that every run, every test and every export
// sees the same list. Names and addresses are Russian and Kazakh, with every letter of the
// Kazakh alphabet that Russian lacks, so that the exports show Cyrillic of both. Every one of
// the object filters holds some of them; a few are asleep (sleepingObjectIds).
class DemoObjectsCatalog
{
public:
    static constexpr int hubCount = 160;
    static constexpr int deviceCount = 100;
    static constexpr int partitionCount = 60;

    static constexpr int defaultCount = hubCount + deviceCount + partitionCount;

    // The first count rows of the same pattern (the demo has defaultCount of them; a benchmark
    // asks for tens of thousands). Past 272 rows the names repeat with a number after them.
    static QList<DemoObjectRow> rows(int count = defaultCount);
    // The generated objects that start asleep in the demo company.
    static QStringList sleepingObjectIds();
    // An online hub of the list that the live demo takes offline and back; its row's "hubId".
    static QString liveHubObjectId();
    static QString liveHubDeviceId();
    // A device of the list that a demo monitoring request names by its device id alone.
    static QString requestedDeviceId();
};

} // namespace zt::dev
