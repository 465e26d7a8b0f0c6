/*
 * Stands in for the team endpoints of one company and keeps the roster in memory. A test fills the
 * list, sets the answer it wants for writes and installs the routes on a DevServer; from then on
 * the requests read and change that one list, so a later filter request shows what earlier writes
 * did. A write touches the list only while the set status is 200 and the code is 0. The handlers
 * hold a pointer to this object, so it must stay in place for as long as the server can call them.
 */
#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DevServer.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt::testing {

// A roster of teams of the company "c-100" answered by the double as the service lists and
// changes it: pages of 50, the call-sign search, the tabs and the five writes. Writes answer
// with the status and envelope code a test sets before.
struct TeamRosterDouble
{
    static constexpr const char* kBase = "/api/v1/company/c-100/group/";

    QList<QJsonObject> teams;
    int writeStatus = 200;
    int writeCode = 0;
    int nextId = 1000;

    // The varying fields follow from n: team 7 gets the id "7" and a phone ending in 0007, padded
    // to four digits.
    static QJsonObject team(int n, bool enabled = true)
    {
        return {{"id", QString::number(n)},
                {"callSign", QStringLiteral("Беркут-%1").arg(n)},
                {"number", QString::number(n)},
                {"phones", QJsonArray{QStringLiteral("+7 701 000 %1").arg(n, 4, 10, QChar(u'0'))}},
                {"vehicle", QStringLiteral("Lada Niva")},
                {"vehicleRegistrationNumber", QStringLiteral("%1 ABC 02").arg(n)},
                {"enabled", enabled},
                {"employeeName", QStringLiteral("Сотрудник %1").arg(n)}};
    }

    // Each seventh team is disabled: fill(20) turns off 7 and 14. Ids start at 1 on each call, so
    // a second call adds duplicates, of which indexOf finds only the first.
    void fill(int count)
    {
        for (int n = 1; n <= count; ++n)
            teams.append(team(n, n % 7 != 0));
    }

    qsizetype indexOf(const QString& id) const
    {
        for (qsizetype i = 0; i < teams.size(); ++i) {
            if (teams[i].value("id").toString() == id)
                return i;
        }
        return -1;
    }

    dev::CannedReply listed(const QJsonObject& asked) const
    {
        const QString search = asked.value("callSign").toString();
        const bool showAll = asked.value("showAll").toBool(true);
        QList<QJsonObject> matching;
        for (const QJsonObject& t : teams) {
            // With showAll false only disabled teams pass; a request without the key lists both
            // kinds.
            if (!showAll && t.value("enabled").toBool())
                continue;
            // An absent callSign reads as an empty string, which any call sign contains, so
            // nothing is dropped.
            if (!t.value("callSign").toString().contains(search, Qt::CaseInsensitive))
                continue;
            matching.append(t);
        }
        const int size = 50;
        const int page = asked.value("page").toInt();
        QJsonArray data;
        // Pages count from 0: with 120 matches page 2 takes indexes 100 to 119, and page 3 comes
        // back empty.
        for (qsizetype i = qsizetype(page) * size; i < matching.size() && i < (page + 1) * size;
             ++i)
            data.append(matching[i]);
        // Rounds up: 50 matches make 1 page, 51 make 2, none make 0.
        const int total = int((matching.size() + size - 1) / size);
        return dev::CannedReply::json(
            200, QJsonObject{{"data", QJsonObject{{"data", data}, {"totalPage", total}}}});
    }

    dev::CannedReply written() const
    {
        return dev::CannedReply::json(
            writeStatus,
            QJsonObject{{"code", writeCode}, {"message", "refused"}, {"data", QJsonValue::Null}});
    }

    void install(dev::DevServer& server)
    {
        const QString base = QString::fromLatin1(kBase);
        server.route("POST", base + "filter", [this](const dev::ReceivedRequest& request) {
            return listed(request.json().toObject());
        });
        server.route("POST", base + "create", [this](const dev::ReceivedRequest& request) {
            if (writeStatus == 200 && writeCode == 0) {
                QJsonObject added = request.json().toObject();
                // Replaces any id in the body. The first one is 1001, clear of the filled ids
                // while fill stays at 1000 or below.
                added.insert("id", QString::number(++nextId));
                added.insert("enabled", true);
                teams.prepend(added);
            }
            return written();
        });
        server.routePrefix("POST", base, [this, base](const dev::ReceivedRequest& request) {
            const QStringList parts = request.path.mid(base.size()).split(u'/');
            // What follows the base splits into id and action, as in "7/delete". This check
            // precedes the set status, so an unknown team gets 404 even when a test has asked for
            // another refusal.
            const qsizetype at = indexOf(parts.value(0));
            if (at < 0 || parts.size() != 2)
                return dev::CannedReply::envelope(QJsonValue::Null, 404, "no such team", 404);
            if (writeStatus != 200 || writeCode != 0)
                return written();
            const QString action = parts[1];
            if (action == "delete")
                teams.removeAt(at);
            else if (action == "activate" || action == "deactivate")
                teams[at].insert("enabled", action == "activate");
            else if (action == "edit") {
                // Merges the body into the team: keys it lacks keep their old values.
                const QJsonObject body = request.json().toObject();
                for (auto it = body.begin(); it != body.end(); ++it)
                    teams[at].insert(it.key(), it.value());
            }
            return written();
        });
    }
};

} // namespace zt::testing
