#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/DemoObjectSleep.h"
#include "devserver/DevServer.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>

namespace zt::dev {

// The unified objects list of the double: the guarded objects behind the demo incidents (the
// bank's hub h-10, the pharmacy's device n-20 and a partition of it shown as an object) and an
// offline warehouse hub. The list is filtered, searched, counted and paged as the service does.
// Its devices are put to sleep and woken through "noda/<device>/sleep" (PUT with
// {"durationMinutes"}, DELETE), per company; the rows that sleep carry "sleepUntil" and
// "sleepReason" and make the "SLEEP" filter.
class DemoObjects
{
    Q_DISABLE_COPY_MOVE(DemoObjects)

public:
    DemoObjects() = default;

    struct Row
    {
        // {"rowType", "object"} as the list sends it.
        QJsonObject element;
        // The object filters the row belongs to besides "ALL".
        QStringList filters;
    };

    static QList<Row> demoRows()
    {
        const auto row = [](const char* rowType, QJsonObject object, QStringList filters) {
            return Row{QJsonObject{{QStringLiteral("rowType"), QLatin1String(rowType)},
                                   {QStringLiteral("object"), object}},
                       std::move(filters)};
        };
        return {
            row("HUB",
                QJsonObject{{"id", "h-10"},
                            {"hubId", "h-10"},
                            {"hubNumber", "1001"},
                            {"facilityName", "Central bank"},
                            {"address", "Abay 10"},
                            {"contractNumber", "C-1001"},
                            {"connected", true},
                            {"status", "ARMED"},
                            {"statusName", "ARMED"}},
                {QStringLiteral("ARMED"), QStringLiteral("HAS_ALARM")}),
            row("NODA_DEVICE",
                QJsonObject{{"id", "n-20"},
                            {"deviceId", "n-20"},
                            {"nodaNumber", "2002"},
                            {"title", "Pharmacy"},
                            {"address", "Dostyk 5"},
                            {"online", true},
                            {"status", "DISARMED"},
                            {"statusName", "DISARMED"}},
                {QStringLiteral("DISARMED"), QStringLiteral("HAS_ALARM")}),
            row("VIRTUAL_OBJECT",
                QJsonObject{{"id", "v-21"},
                            {"nodaDeviceId", "n-20"},
                            {"objectNumber", "2002-1"},
                            {"title", "Pharmacy store room"},
                            {"address", "Dostyk 5"},
                            {"partitionNum", 1},
                            {"enabled", true}},
                {QStringLiteral("DISARMED")}),
            row("HUB",
                QJsonObject{{"id", "h-30"},
                            {"hubId", "h-30"},
                            {"hubNumber", "3003"},
                            {"facilityName", "Warehouse"},
                            {"address", "Raiymbek 200"},
                            {"connected", false},
                            {"status", "OFFLINE"},
                            {"statusName", "OFFLINE"}},
                {QStringLiteral("OFFLINE"), QStringLiteral("NO_CONTRACT")}),
        };
    }

    // The demo company's sleeping objects (DemoObjectSleep::addDemoData).
    void addDemoData() { m_sleep.addDemoData(); }
    DemoObjectSleep& sleep() { return m_sleep; }

    // POST prefix + "hub/getObjects/unified" and the sleep calls, behind the gate. The routes
    // refer to this object.
    void install(DevServer& server, const DemoAccess& access);

    // The rows as the company sees them: with their sleep, and in "SLEEP" while it lasts.
    QList<Row> rowsOf(const QString& companyId) const;
    // Lists a row in one company's list from now on, after the others: an object restored
    // from the bin.
    void addRow(const QString& companyId, Row row) { m_added[companyId].append(std::move(row)); }

    // The device of a row, as the console puts it in a device's path.
    static QString deviceOf(const QJsonObject& object);

    // One page of the rows for {"filter", "search", "page", "size"}; the search looks into the
    // number, name and address without regard to case.
    static CannedReply page(const QList<Row>& rows, const ReceivedRequest& request)
    {
        const QJsonObject body = request.json().toObject();
        const QString filter = body.value(QStringLiteral("filter")).toString();
        const QString search = body.value(QStringLiteral("search")).toString();
        const int number = body.value(QStringLiteral("page")).toInt(-1);
        const int size = body.value(QStringLiteral("size")).toInt(0);
        if (filter.isEmpty() || number < 0 || size <= 0)
            return CannedReply::envelope(QJsonValue::Undefined, 400, QStringLiteral("Bad request"),
                                         400);
        QList<Row> found;
        QJsonObject counts{{QStringLiteral("ALL"), 0}};
        for (const Row& row : rows) {
            if (!matchesSearch(row, search))
                continue;
            counts[QStringLiteral("ALL")] = counts.value(QStringLiteral("ALL")).toInt() + 1;
            for (const QString& code : row.filters)
                counts[code] = counts.value(code).toInt() + 1;
            if (filter == QLatin1String("ALL") || row.filters.contains(filter))
                found.append(row);
        }
        const qsizetype total = found.size();
        QJsonArray items;
        for (qsizetype i = qsizetype(number) * size;
             i < std::min<qsizetype>(total, (number + 1) * qsizetype(size)); ++i)
            items.append(found.at(i).element);
        const int pageCount = static_cast<int>((total + size - 1) / size);
        return CannedReply::envelope(
            QJsonObject{{QStringLiteral("items"), items},
                        {QStringLiteral("counts"), counts},
                        {QStringLiteral("monitoringRequests"),
                         QJsonObject{{QStringLiteral("fromEngineers"), 0},
                                     {QStringLiteral("fromUsers"), 0},
                                     {QStringLiteral("removal"), 0},
                                     {QStringLiteral("pendingDeletion"), 0}}},
                        {QStringLiteral("page"), number},
                        {QStringLiteral("size"), size},
                        {QStringLiteral("hasNext"), number + 1 < pageCount},
                        {QStringLiteral("totalPages"), pageCount},
                        {QStringLiteral("totalElements"), total}});
    }

private:
    CannedReply sleepCall(const ReceivedRequest& request, const DemoAccess& access);

    static bool matchesSearch(const Row& row, const QString& search)
    {
        if (search.isEmpty())
            return true;
        const QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        for (const char* key :
             {"hubNumber", "nodaNumber", "objectNumber", "facilityName", "title", "address"}) {
            if (object.value(QLatin1String(key)).toString().contains(search, Qt::CaseInsensitive))
                return true;
        }
        return false;
    }

    DemoObjectSleep m_sleep;
    QHash<QString, QList<Row>> m_added;
    QString m_prefix;
    int m_lastJournal = 0;
};

} // namespace zt::dev
