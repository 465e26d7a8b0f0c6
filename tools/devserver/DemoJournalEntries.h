#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QJsonArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

// One guarded object whose events the generated journal holds.
struct DemoJournalObject
{
    QString id;
    QString number;
    QString name;
    QString address;
    std::optional<double> latitude;
    std::optional<double> longitude;
    // Devices of the own line send their place as texts.
    bool placeAsText = false;
    // The incident its alarms belong to (one the double serves the history of), or empty.
    QString incidentId;
};

// The journal the double answers: entries made from their position alone, so that every run and
// every test sees the same journal counted back from its own now. They cover the six categories,
// both availability types and one further type, codes of the demo dictionary (and a few it has
// not), every severity and alarm level, texts in Russian and in English, places on some, the
// incident on the alarms of objects that have one, and a few without any date.
class DemoJournalEntries
{
public:
    static constexpr int demoCount = 3000;
    static constexpr int demoDays = 14;

    // The dictionary of event types: {"id", "name", "description"}, the six categories first.
    static QJsonArray types();
    // The id of the type with that name; empty for none.
    static QString typeIdOf(const QString& name);

    // The demo company's objects: the two of its incidents and a few of the objects list.
    static QList<DemoJournalObject> demoObjects();
    // The second demo company's warehouse.
    static QList<DemoJournalObject> secondCompanyObjects();

    // count entries, newest first, spread evenly over days days back from a few minutes before
    // now, the dateless ones last; ids are prefix and a number.
    static QJsonArray generate(const QList<DemoJournalObject>& objects, const QDateTime& now,
                               int count, int days, const QString& prefix);
};

} // namespace zt::dev
