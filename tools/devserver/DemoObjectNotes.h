#pragma once

#include "devserver/DemoAccess.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// The notes the service keeps about the demo objects, answered on the three paths of an
// object's notes: GET "hub/<hub>/notes", GET "noda/<device>/notes" and
// GET "noda/virtual-objects/<device>/partition/<n>/notes". The incidents of the bank and the
// pharmacy carry their object's notes from here too, so both show the same. With the demo data
// every object of the objects list has its notes, most of them none; a path of no object has no
// route: the service answers 404. A note is added with POST on its object's path
// and changed with PUT or deleted with DELETE on that path + "/" + its id; the service marks a
// note expired once its end has passed, and leaves out one to be deleted automatically then.
class DemoObjectNotes
{
    Q_DISABLE_COPY_MOVE(DemoObjectNotes)

public:
    DemoObjectNotes() = default;

    // The paths below the api prefix.
    static QString hubNotesPath(const QString& hubId);
    static QString deviceNotesPath(const QString& deviceId);
    static QString partitionNotesPath(const QString& deviceId, int partition);

    // The demo notes of a path: the bank h-10 and the pharmacy n-20 of the demo incidents, and
    // the sleeping warehouse h-30 (one note in force, its end with microseconds, one expired)
    // and store room v-21 (partition 1 of n-20); none for any other path.
    static QJsonArray demoNotes(const QString& path);

    // The notes path of a row of the unified objects list, by its kind; empty without a device.
    static QString notesPathOfRow(const QJsonObject& element);

    // The demo notes above, and an empty list for every other object of the demo list.
    void addDemoData();
    // Replaces the notes of a path; a test gives its own.
    void setNotes(const QString& path, QJsonArray notes);

    void install(DevServer& server, const DemoAccess& access);

private:
    void installPath(const QString& path);
    QJsonArray shownNotes(const QString& path) const;

    QHash<QString, QJsonArray> m_notes;
    DevServer* m_server = nullptr;
    QString m_prefix;
    DemoAccess::Gate m_gate;
    int m_lastId = 0;
};

} // namespace zt::dev
