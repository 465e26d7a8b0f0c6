#include "areas/journal/JournalColumnWidthsNotifier.h"

#include "app/prefs/PreferenceStoreProvider.h"
#include "areas/journal/JournalKeys.h"
#include "base/TextForm.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <algorithm>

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
    const QJsonObject saved = QJsonDocument::fromJson(stored.toUtf8()).object();

    JournalColumnWidths state;
    for (JournalColumn column : enumValues<JournalColumn>()) {
        const QJsonValue value = saved.value(enumName(column));
        const double width = value.isDouble() ? value.toDouble() : defaultColumnWidth(column);
        state.widths.insert(
            column, std::clamp(width, JournalColumnWidths::minimum, JournalColumnWidths::maximum));
    }
    return state;
}

} // namespace zt
