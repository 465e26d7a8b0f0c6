#pragma once

#include "kit/screen/Screen.h"

#include <QtCore/QDate>
#include <QtCore/QTime>

class QLabel;

namespace zt {

class ProviderScope;
class Surface;
struct JournalState;

// The content of the journal filter's "Time range": the start and end date and time of the
// journal's query, each box opening its picker, and "Apply". It keeps nothing itself: the boxes
// show the journal state, a chosen value goes into it at once with a reload 350 ms after the
// last change, and "Apply" reloads at once.
class JournalTimeRangeFilter : public Screen
{
public:
    static inline const QDate firstPickable{2000, 1, 1};
    static inline const QDate lastPickable{2100, 1, 1};

    // The scope outlives the filter.
    explicit JournalTimeRangeFilter(ProviderScope& scope, QWidget* parent = nullptr);

    enum class Box
    {
        fromDate,
        fromTime,
        toDate,
        toTime
    };
    Surface* box(Box which) const;
    QString boxText(Box which) const;
    Surface* applyButton() const { return m_apply; }

    // Where a box's picker opens: its value read as an ISO date, else today; its value split at
    // ":" into hour and minute, a missing or unreadable part counting as 0.
    static QDate pickerDate(const QString& value, const QDate& today);
    static QTime pickerTime(const QString& value);

private:
    void showRange(const JournalState& state);
    void pick(Box which);
    void choose(Box which, const QString& value);

    ProviderScope& m_scope;
    Surface* m_boxes[4] = {};
    QLabel* m_values[4] = {};
    Surface* m_apply;
};

} // namespace zt
