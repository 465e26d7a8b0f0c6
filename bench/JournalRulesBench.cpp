// The rules section of journal-list-bench: what the journal's row rules cost over the bench's
// entries. For each rule it prints the median of the rounds in entries per second: the row's icon
// (code table, then category table), its colour and badge, the cleaned text, the text cut for a
// two-line cell, the timeline's text icon (first of ten patterns), the incident card's indicators
// (all fourteen patterns into a collector), and a whole row's rules together. Then one text of 1 MB
// through the text rules, once each.
#include "JournalRulesBench.h"
#include "Median.h"
#include "areas/journal/CleanEventText.h"
#include "areas/journal/EventBadge.h"
#include "areas/journal/EventCodeIcons.h"
#include "areas/journal/EventIndicatorCollector.h"
#include "areas/journal/EventTextIcon.h"
#include "areas/journal/JournalEvent.h"
#include "areas/journal/JournalRowColours.h"
#include "areas/journal/JournalTextCell.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdio>
#include <functional>
#include <vector>

using namespace zt;

namespace {

// Texts as the service words them, Russian and English, with and without the urgency phrases;
// an entry's number makes each text its own.
const char* const kTexts[] = {
    "ОПАСНАЯ ТРЕВОГА: Зона %1 - движение",
    "Потеря связи с хабом %1",
    "Hub online again after %1 min",
    "Low battery, sensor %1",
    "Снят с охраны пользователем %1",
    "Пожарная тревога, датчик дыма %1",
    "Armed by user %1",
    "Тест канала %1",
    "Пропадание 220 В, резерв %1",
    "ЭКСТРЕННАЯ ОПЕРАЦИЯ | Тревожная кнопка %1 ;",
    "Открыта дверь, вход %1",
    "Ночной режим включён, зона %1",
    "Протечка воды в санузле %1",
    "Disarmed by keypad %1",
};
const char* const kCodes[] = {"ALARM_INTRUSION", "HUB_OFFLINE", "USER_LOGIN", "DEVICE_LOST",
                              "ARMED",           "DISARMED",    "UNKNOWN",    "",
                              "SOMETHING_NEW",   "POWER_LOST",  "BATTERY_LOW"};
const char* const kCategories[] = {"ALARM",  "INCIDENTS",     "SERVICE", "NORMAL",
                                   "DEFECT", "HUB_AVAILABLE", "WEATHER"};
const char* const kSeverities[] = {"", "", "CRITICAL", "warning", "SUCCESS", "INFO", "ERROR_X"};
const char* const kLevels[] = {"", "HIGH", "MEDIUM", "LOW"};

template <class T, size_t N> const T& pick(const T (&items)[N], int i)
{
    return items[size_t(i) % N];
}

std::optional<QString> textOrNone(const char* text)
{
    return *text ? std::optional<QString>(QString::fromUtf8(text)) : std::nullopt;
}

QList<JournalEvent> entries(int count)
{
    QList<JournalEvent> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        JournalEvent event;
        event.id = QString::number(i);
        event.event = QString::fromUtf8(pick(kTexts, i)).arg(i);
        // Coprime strides, so the fields combine in every way.
        event.eventCode = textOrNone(pick(kCodes, i * 7));
        event.typeName = textOrNone(pick(kCategories, i * 3));
        event.severity = textOrNone(pick(kSeverities, i * 5));
        event.alarmType = textOrNone(pick(kLevels, i * 11));
        out.append(std::move(event));
    }
    return out;
}

// Keeps the compiler from dropping work whose result is unused.
volatile qsizetype g_sink = 0;

double perSecond(const QList<JournalEvent>& events, int rounds,
                 const std::function<qsizetype(const JournalEvent&)>& rule)
{
    std::vector<double> rates;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        qsizetype sum = 0;
        for (const JournalEvent& event : events)
            sum += rule(event);
        const qint64 ns = std::max<qint64>(timer.nsecsElapsed(), 1);
        g_sink = g_sink + sum;
        rates.push_back(double(events.size()) * 1e9 / double(ns));
    }
    return bench::median(rates);
}

double milliseconds(const std::function<qsizetype()>& work)
{
    QElapsedTimer timer;
    timer.start();
    g_sink = g_sink + work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

void bench::journalRulesSection(int count, int rounds)
{
    const QList<JournalEvent> events = entries(count);
    // The shared tables are built on first use; build them before timing.
    textIconForEvent(QStringLiteral("warm-up"));
    {
        EventIndicatorCollector warm;
        addIndicatorsFromText(warm, QStringLiteral("warm-up"));
    }

    std::printf("row rules over %d entries, median of %d rounds, entries per second\n", count,
                rounds);
    const auto row = [&](const char* name,
                         const std::function<qsizetype(const JournalEvent&)>& rule) {
        std::printf("  %-40s %12.0f\n", name, perSecond(events, rounds, rule));
        std::fflush(stdout);
    };
    row("icon (code, category, default)", [](const JournalEvent& e) { return iconName(e).size(); });
    row("row colour", [](const JournalEvent& e) { return qsizetype(rowColour(e)); });
    row("badge",
        [](const JournalEvent& e) { return qsizetype(badgeForEvent(e, rowColour(e)).colour); });
    row("cleaned text", [](const JournalEvent& e) { return cleanEventText(e.event).size(); });
    row("two-line cell text",
        [](const JournalEvent& e) { return journalCellText(e.event).size(); });
    row("timeline text icon (10 patterns)",
        [](const JournalEvent& e) { return textIconForEvent(e.event).icon.size(); });
    row("indicators (14 patterns)", [](const JournalEvent& e) {
        EventIndicatorCollector collector;
        addIndicatorsFromText(collector, e.event);
        return collector.size();
    });
    row("a whole row: icon, colour, badge, text", [](const JournalEvent& e) {
        const quint32 colour = rowColour(e);
        return badgeForEvent(e, colour).icon.size() +
               journalCellText(cleanEventText(e.event)).size();
    });

    const QString huge = QStringLiteral("восстановление связи, зона 3 ").repeated(36'000);
    std::printf("one text of %lld characters, milliseconds\n", static_cast<long long>(huge.size()));
    std::printf("  %-40s %12.1f\n", "cleaned text",
                milliseconds([&] { return cleanEventText(huge).size(); }));
    std::printf("  %-40s %12.1f\n", "two-line cell text",
                milliseconds([&] { return journalCellText(huge).size(); }));
    std::printf("  %-40s %12.1f\n", "timeline text icon",
                milliseconds([&] { return textIconForEvent(huge).icon.size(); }));
    std::printf("  %-40s %12.1f\n", "indicators", milliseconds([&] {
                    EventIndicatorCollector collector;
                    addIndicatorsFromText(collector, huge);
                    return collector.size();
                }));
}
