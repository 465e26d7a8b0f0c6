#pragma once

#include "app/state/Provider.h"
#include "areas/journal/JournalColumn.h"
#include "base/ValueType.h"

#include <QtCore/QMap>

namespace zt {

// The widths of the journal table's columns, in logical pixels: always all seven, each within
// the bounds below.
struct JournalColumnWidths
{
    static constexpr double minimum = 80;
    static constexpr double maximum = 900;

    QMap<JournalColumn, double> widths;

    ZT_VALUE(JournalColumnWidths, widths);
};

// Starts from the widths remembered under "journal.column_widths" (a JSON object from column
// name to width); whatever is missing or unreadable takes the column's default width.
class JournalColumnWidthsNotifier : public Notifier<JournalColumnWidths>
{
public:
    // Widens (or narrows, dx below 0) the column within the bounds and saves the widths; a
    // change that the bounds swallow neither changes nor saves anything.
    void resizeJournalColumn(JournalColumn column, double dx);
    // Writes all seven widths under "journal.column_widths".
    void saveJournalColumnWidths();

protected:
    JournalColumnWidths build() override;
};

extern const NotifierProvider<JournalColumnWidthsNotifier> journalColumnWidthsProvider;

} // namespace zt
