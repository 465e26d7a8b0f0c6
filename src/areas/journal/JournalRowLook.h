#pragma once

#include "areas/journal/JournalEvent.h"
#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What the journal table shows of one entry beyond its plain texts, read from the entry once
// per line as it is painted: its colours, its badge and its cleaned text.
struct JournalRowLook
{
    // 0xRRGGBB: the strip at the row's start and the badge's default.
    quint32 rowColour = 0xADADAD;
    QString badgeIcon;
    quint32 badgeColour = 0xADADAD;
    // The badge filters by the entry's code: the code is neither empty nor "UNKNOWN".
    bool codeFilterable = false;
    QString text;

    ZT_VALUE(JournalRowLook, rowColour, badgeIcon, badgeColour, codeFilterable, text);
};

JournalRowLook journalRowLook(const JournalEvent& event);

// The entry's event date, else its creation date; absent when neither reads.
std::optional<QDateTime> journalEventTime(const JournalEvent& event);

// Both coordinates present, finite, and not both 0 (which is what a device without a place
// sends).
bool hasJournalPlace(const JournalEvent& event);

// 0xRRGGBB of a severity such as "ERROR"; used by the rows and the incident history's dots.
quint32 journalSeverityColour(const QString& severity);

} // namespace zt
