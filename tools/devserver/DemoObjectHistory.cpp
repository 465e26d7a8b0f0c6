/*
 * Answers the incident history request with entries computed from the hub number instead of stored
 * ones. A request passes the gate and must name a hub; data set for that hub is returned as it is,
 * otherwise historyOf builds the entries and the asked period selects among them. The newest
 * possible time is fixed on first use, so repeated answers agree.
 */
#include "devserver/DemoObjectHistory.h"

#include "devserver/DevServer.h"

#include <QtCore/QJsonObject>

#include <array>

namespace zt::dev {

namespace {

constexpr int kEntries = 14;
// Carries no zone or milliseconds; the same form writes the entries and reads them back as local
// time when filtering.
const QString kDateForm = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

struct HistoryKind
{
    const char* type;
    const char* title;
    const char* message;
};

// In the order they take turns; an empty title stands for an entry the service left untitled.
constexpr std::array kHistoryKinds{
    HistoryKind{"ALARM", "Тревога: зона 2", "Сработал датчик движения в холле"},
    HistoryKind{"TECHNICAL", "Низкий заряд батареи", "Датчик двери: 12 %"},
    HistoryKind{"ARM", "Поставлен на охрану", ""},
    HistoryKind{"DISARM", "Снят с охраны", "Код пользователя 3"},
    HistoryKind{"TECHNICAL", "", "Потеря связи с хабом на 5 минут"},
    HistoryKind{"ALARM", "Пожарная тревога", "Датчик дыма, кухня"},
    HistoryKind{"TECHNICAL", "Вскрытие корпуса", ""},
};

constexpr std::array kInitiators{"Оператор Иванова", "", "Система", "Мобильное приложение", ""};

CannedReply historyBadRequest(const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, 400, message, 400);
}

// An absent bound is no error and gives nullopt. An unreadable one sets the flag, which is not
// cleared here, so one flag can serve both bounds; the caller must check it before using the
// values.
std::optional<QDateTime> boundOf(const ReceivedRequest& request, const char* key, bool& wrong)
{
    const QString text = request.query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    if (text.isEmpty())
        return std::nullopt;
    const QDateTime at = QDateTime::fromString(text, Qt::ISODate);
    if (!at.isValid())
        wrong = true;
    return at;
}

} // namespace

QDateTime DemoObjectHistory::end() const
{
    // The clock is read once and the result kept, even from const calls; setClock drops it.
    if (!m_end)
        m_end = m_clock();
    return *m_end;
}

QJsonArray DemoObjectHistory::historyOf(const QString& hubNumber) const
{
    // The explicit seed keeps Qt's per-process random hash seed out, so a number gives the same
    // entries in each run.
    const size_t seed = qHash(hubNumber, size_t(34));
    const QDateTime now = end();
    QJsonArray entries;
    // With seed 100 the newest entry lies 100 s before the end, the next 40 + 100 % 60 = 80 hours
    // earlier, the third another 40 + 113 % 60 = 93.
    QDateTime at = now.addSecs(-qint64(seed % 3600));
    for (int i = 0; i < kEntries; ++i) {
        const HistoryKind& kind = kHistoryKinds.at((seed + size_t(i)) % kHistoryKinds.size());
        // Dividing by the number of kinds lets hubs that start with the same kind differ in
        // initiator: seed 100 starts at kind 2 and initiator 14 % 5 = 4.
        const char* initiator = kInitiators.at((seed / 7 + size_t(i)) % kInitiators.size());
        entries.append(QJsonObject{{"title", QString::fromUtf8(kind.title)},
                                   {"message", QString::fromUtf8(kind.message)},
                                   {"createDate", at.toString(kDateForm)},
                                   {"createdBy", QString::fromUtf8(initiator)},
                                   {"type", QLatin1String(kind.type)}});
        // About two entries a week, so that a picked period of days shows a part of them.
        at = at.addSecs(-qint64(3600 * (40 + (seed + size_t(i) * 13) % 60)));
    }
    return entries;
}

void DemoObjectHistory::install(DevServer& server, const DemoAccess& access)
{
    m_gate = access.gate();
    server.route("GET", access.prefix + QStringLiteral("web/incidents/history"),
                 [this](const ReceivedRequest& request) { return history(request); });
}

CannedReply DemoObjectHistory::history(const ReceivedRequest& request) const
{
    if (std::optional<CannedReply> refusal = m_gate(request))
        return *refusal;
    const QString number =
        request.query.queryItemValue(QStringLiteral("hubNumber"), QUrl::FullyDecoded);
    if (number.isEmpty())
        return historyBadRequest(QStringLiteral("hubNumber is required"));
    // Comes before the bounds are read, so set data is neither filtered nor refused for a bad
    // bound.
    if (const auto it = m_data.constFind(number); it != m_data.constEnd())
        return CannedReply::envelope(*it);
    bool wrong = false;
    const std::optional<QDateTime> start = boundOf(request, "start", wrong);
    const std::optional<QDateTime> end = boundOf(request, "end", wrong);
    if (wrong)
        return historyBadRequest(QStringLiteral("start and end must be times"));
    QJsonArray selected;
    for (const QJsonValue& entry : historyOf(number)) {
        const QDateTime at = QDateTime::fromString(entry[u"createDate"].toString(), kDateForm);
        // Each bound works alone, and an entry exactly on a bound stays in.
        if ((start && at < *start) || (end && at > *end))
            continue;
        selected.append(entry);
    }
    return CannedReply::envelope(selected);
}

} // namespace zt::dev
