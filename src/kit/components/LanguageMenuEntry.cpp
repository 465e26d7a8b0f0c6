/*
 * Builds one language row for a popup list and names it after the locale's code. Only the look,
 * the layout and the name are set here: the caller says which locale is current and attaches the
 * press handler. The accent is read at each call, so an entry keeps the one it was built with.
 */
#include "kit/components/LanguageMenuEntry.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

QString languageMenuEntryName(AppLocale locale)
{
    return QStringLiteral("language.") + localeCode(locale);
}

Surface* makeLanguageMenuEntry(AppLocale locale, bool current, bool accentCurrentName,
                               QWidget* parent)
{
    const QColor accent = colourAt(accentColour());
    auto* entry = new Surface(parent);
    entry->setObjectName(languageMenuEntryName(locale));
    entry->setRadius(6);
    entry->setHoverOverlay(colourAt(palette::white, 0.06));
    entry->setKeyboardFocusRing(accent);
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(10);
    if (current) {
        row->addWidget(makeIcon(QStringLiteral("checkCircle"), 16, accent, entry));
    } else {
        auto* blank = new QWidget(entry);
        blank->setFixedSize(16, 16);
        // Mouse events pass through the blank to the entry, so a press there counts as one on the
        // row.
        blank->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(blank);
    }
    // Where the list does not ask for it, the current language is told by the tick alone.
    const bool accentName = current && accentCurrentName;
    row->addWidget(makeLabel(localeLabel(locale), 13, accentName ? 600 : 400,
                             accentName ? accent : colourAt(palette::white), entry),
                   1);
    return entry;
}

} // namespace zt
