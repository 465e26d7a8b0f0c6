/*
 * Shows the journal's time range in four boxes and lets each be changed through a picker. Control
 * runs in a circle: a press calls pick(), the picker's answer goes to choose(), which writes the
 * range into the journal state, and the listener set up in the constructor brings the new state
 * back to showRange(). The box texts are therefore set in showRange() alone, and the state stays
 * the one source of the values. Picked values schedule a delayed reload, while the apply button
 * asks for one directly.
 */
#include "areas/journal/widgets/JournalTimeRangeFilter.h"

#include "app/state/Provider.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/journal/JournalFilterNotifier.h"
#include "areas/journal/texts/JournalTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DateTimePickers.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

bool isDate(JournalTimeRangeFilter::Box which)
{
    return which == JournalTimeRangeFilter::Box::fromDate ||
           which == JournalTimeRangeFilter::Box::toDate;
}

// Returns a reference into the caller's range, so one mapping serves both reading a box and
// writing it. The reference is good only as long as that range lives.
QString& field(JournalTimeRange& range, JournalTimeRangeFilter::Box which)
{
    using Box = JournalTimeRangeFilter::Box;
    switch (which) {
    case Box::fromDate:
        return range.fromDate;
    case Box::fromTime:
        return range.fromTime;
    case Box::toDate:
        return range.toDate;
    case Box::toTime:
        // Leaves the switch for the return below, which gives even an unlisted value a valid
        // reference.
        break;
    }
    return range.toTime;
}

int partOrZero(const QStringList& parts, qsizetype at)
{
    // A value without a colon has a single part, so "9" reads as hour 9, minute 0.
    if (at >= parts.size())
        return 0;
    bool ok = false;
    const int value = parts.at(at).trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

JournalTimeRangeFilter::JournalTimeRangeFilter(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("journalTimeRangeFilter"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);

    // Captures by reference, which is fine because it runs only inside this constructor. The press
    // handler made in it outlives the call and so captures its box by value.
    const auto addRow = [&](const QString& caption, Box date, Box time) {
        column->addWidget(
            makeLabel(caption, 12, QFont::Normal, colourAt(palette::secondaryText), this));
        column->addSpacing(4);
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        for (const Box which : {date, time}) {
            auto* box = new Surface(this);
            box->setFill(colourAt(palette::pageBackground));
            box->setBorder(colourAt(palette::border));
            box->setRadius(8);
            box->setHoverOverlay(colourAt(palette::white, 0.04));
            box->setKeyboardFocusRing(colourAt(palette::white));
            auto* inside = new QHBoxLayout(box);
            inside->setContentsMargins(10, 10, 10, 10);
            inside->setSpacing(8);
            inside->addWidget(
                makeIcon(isDate(which) ? QStringLiteral("calendar") : QStringLiteral("clockCircle"),
                         14, colourAt(palette::mutedText), box));
            QLabel* value = makeLabel(QString(), 13, QFont::Normal, colourAt(palette::white), box);
            inside->addWidget(value, 1);
            box->setOnPress([this, which] { pick(which); });
            // Both arrays are indexed by the enum's value, so they need as many places as Box has
            // members, and the numbering has to start at 0 without gaps.
            m_boxes[int(which)] = box;
            m_values[int(which)] = value;
            // Three fifths for the date, two for the time.
            row->addWidget(box, isDate(which) ? 3 : 2);
        }
        column->addLayout(row);
    };
    addRow(JournalTexts::dateFrom(), Box::fromDate, Box::fromTime);
    column->addSpacing(12);
    addRow(JournalTexts::dateTo(), Box::toDate, Box::toTime);
    column->addSpacing(12);

    m_apply = new Surface(this);
    m_apply->setObjectName(QStringLiteral("journalRangeApply"));
    m_apply->setFill(colourAt(accentColour()));
    m_apply->setRadius(8);
    m_apply->setHoverOverlay(colourAt(palette::white, 0.08));
    m_apply->setKeyboardFocusRing(colourAt(palette::white));
    auto* applyRow = new QHBoxLayout(m_apply);
    applyRow->setContentsMargins(12, 12, 12, 12);
    // White: near-black on the blue accent could hardly be read.
    QLabel* applyLabel =
        makeLabel(CommonTexts::apply(), 12, QFont::DemiBold, colourAt(palette::white), m_apply);
    applyLabel->setAlignment(Qt::AlignCenter);
    applyRow->addWidget(applyLabel);
    m_apply->setOnPress([this] { m_scope.notifier(journalFilterProvider).reloadJournal(); });
    column->addWidget(m_apply);

    // Fills the boxes from the present state first; the listener below takes care of the changes
    // that follow.
    showRange(m_scope.read(journalFilterProvider));
    keep(
        m_scope.listen(journalFilterProvider,
                       [this](const JournalState&, const JournalState& next) { showRange(next); }));
}

Surface* JournalTimeRangeFilter::box(Box which) const
{
    return m_boxes[int(which)];
}

QString JournalTimeRangeFilter::boxText(Box which) const
{
    return m_values[int(which)]->text();
}

QDate JournalTimeRangeFilter::pickerDate(const QString& value, const QDate& today)
{
    // A day that does not exist, such as "2023-02-30", gives an invalid date and so falls back to
    // today, like an empty or unreadable text.
    const QDate date = QDate::fromString(value.trimmed(), Qt::ISODate);
    return date.isValid() ? date : today;
}

QTime JournalTimeRangeFilter::pickerTime(const QString& value)
{
    const QStringList parts = value.split(u':');
    // Only the first two parts count: "12:30:45" opens at 12:30, and "ab:30" at 00:30.
    const QTime time(partOrZero(parts, 0), partOrZero(parts, 1));
    // "25:70" names no time of day; the dial opens at midnight as for any unreadable value.
    return time.isValid() ? time : QTime(0, 0);
}

void JournalTimeRangeFilter::showRange(const JournalState& state)
{
    // A local copy, since field() needs a range it may hand out for writing; nothing is changed
    // here.
    JournalTimeRange range = JournalTimeRange::of(state);
    for (const Box which : {Box::fromDate, Box::fromTime, Box::toDate, Box::toTime})
        m_values[int(which)]->setText(field(range, which));
}

void JournalTimeRangeFilter::pick(Box which)
{
    DateTimePickers& pickers = m_scope.read(dateTimePickersProvider);
    JournalTimeRange range = JournalTimeRange::of(m_scope.read(journalFilterProvider));
    // Only the picker's starting value comes from this range. choose() reads the state afresh when
    // the answer arrives.
    const QString current = field(range, which);
    if (isDate(which)) {
        // Today is taken in local time, as the operator's calendar shows it; in UTC the day could
        // differ around midnight.
        const QDate today = m_scope.read(timeSourceProvider).now().toLocalTime().date();
        pickers.pickDate(this, pickerDate(current, today), firstPickable, lastPickable)
            .then(whileShown([this, which](std::optional<QDate> chosen) {
                // An empty answer leaves the range as it was and starts no reload.
                if (chosen)
                    choose(which, chosen->toString(kDateFormat));
            }))
            .onFailed([] {});
        return;
    }
    pickers.pickTime(this, pickerTime(current))
        .then(whileShown([this, which](std::optional<QTime> chosen) {
            if (chosen)
                choose(which, chosen->toString(QStringLiteral("HH:mm")));
        }))
        .onFailed([] {});
}

// Writes one picked value into the state. If the end time changes while the start date's picker is
// open, the new end time is kept and only the start date is replaced.
void JournalTimeRangeFilter::choose(Box which, const QString& value)
{
    JournalFilterNotifier& journal = m_scope.notifier(journalFilterProvider);
    // The other three as they stand now, not as they stood when the picker opened.
    JournalTimeRange range = JournalTimeRange::of(journal.state());
    field(range, which) = value;
    // The range goes in before the reload is scheduled, and the boxes get their text through the
    // listener rather than from here.
    journal.setJournalTimeRange(range);
    journal.scheduleJournalReload();
}

} // namespace zt
