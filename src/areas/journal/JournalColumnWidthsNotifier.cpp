/*
 * Keeps the width of each journal column and remembers it between runs as one JSON object in the
 * preferences. Building the state reads that object, fills gaps with the defaults and clamps every
 * width to the allowed range. A resize publishes a new state and then saves it.
 */
#include "areas/journal/JournalColumnWidthsNotifier.h"

#include "app/prefs/PreferenceStoreProvider.h"
#include "areas/journal/JournalKeys.h"
#include "base/TextForm.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <algorithm>
#include <cmath>

namespace zt {

const NotifierProvider<JournalColumnWidthsNotifier> journalColumnWidthsProvider{
    "journalColumnWidthsProvider"};

QString JournalColumnWidths::toString() const
{
    return TextForm(*this).str();
}

JournalColumnWidths JournalColumnWidthsNotifier::build()
{
    const QString stored = ref()
                               .read(preferenceStoreProvider)
                               .getString(prefkeys::journalColumnWidths)
                               .value_or(QString());
    // A missing, empty or malformed setting parses to a null document, whose object is empty, so
    // every column gets its default and nothing fails.
    const QJsonObject saved = QJsonDocument::fromJson(stored.toUtf8()).object();

    JournalColumnWidths state;
    for (JournalColumn column : enumValues<JournalColumn>()) {
        const QJsonValue value = saved.value(enumName(column));
        // Only a JSON number counts; a width stored as text, such as "120", is ignored in favour
        // of the default.
        const double width = value.isDouble() ? value.toDouble() : defaultColumnWidth(column);
        // Stored values are clamped too, so a width saved outside the present limits is brought
        // back into range.
        state.widths.insert(
            column, std::clamp(width, JournalColumnWidths::minimum, JournalColumnWidths::maximum));
    }
    return state;
}

void JournalColumnWidthsNotifier::resizeJournalColumn(JournalColumn column, double dx)
{
    const double current = state().widths.value(column, defaultColumnWidth(column));
    // A drag that reports no number leaves the width as it is.
    if (!std::isfinite(dx))
        return;
    // dx is a change and not a new width: 130 with a dx of -5 gives 125, unless a limit stops it.
    // It must be finite here, as std::clamp would let a NaN through.
    const double next =
        std::clamp(current + dx, JournalColumnWidths::minimum, JournalColumnWidths::maximum);
    // Dragging on past a limit changes nothing, so listeners are not told and nothing is written.
    if (next == current)
        return;
    JournalColumnWidths changed = state();
    changed.widths.insert(column, next);
    setState(std::move(changed));
    // Must follow setState, because the save reads state() and would otherwise store the old
    // widths.
    saveJournalColumnWidths();
}

void JournalColumnWidthsNotifier::saveJournalColumnWidths()
{
    QJsonObject saved;
    // Writes the whole map, not just the changed column, since the setting is replaced as one
    // string.
    for (auto it = state().widths.cbegin(); it != state().widths.cend(); ++it)
        saved.insert(enumName(it.key()), it.value());
    ref()
        .read(preferenceStoreProvider)
        .setString(prefkeys::journalColumnWidths,
                   QString::fromUtf8(QJsonDocument(saved).toJson(QJsonDocument::Compact)));
}

} // namespace zt
