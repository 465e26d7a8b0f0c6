/*
 * Shows the current language and opens a popup of choices beside the row. The locale lives in the
 * provider scope: the row reads it once for its first text, then follows it through a
 * subscription. A choice therefore only sets the locale, and the text changes when the
 * notification comes back. Each opening builds a new popup, tracked by a QPointer that turns null
 * when the popup is destroyed.
 */
#include "kit/components/LanguageMenuRow.h"

#include "app/LocaleNotifier.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/ArrowKeyFocus.h"
#include "kit/components/LanguageMenuEntry.h"
#include "kit/components/PopupCard.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/ShellTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

LanguageMenuRow::LanguageMenuRow(ProviderScope& scope, QWidget* parent)
    : Surface(parent), m_scope(scope)
{
    setObjectName(QStringLiteral("languageMenuRow"));
    setFixedWidth(kWidth);
    setRadius(8);
    setHoverOverlay(colourAt(palette::white, 0.05));
    setKeyboardFocusRing(colourAt(accentColour()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 12, 10, 12);
    row->setSpacing(12);
    row->addWidget(makeIcon(QStringLiteral("global"), 18, colourAt(palette::secondaryText), this));
    QLabel* title = makeLabel(ShellTexts::language(), 13, 400, colourAt(palette::white), this);
    row->addWidget(title, 1);
    m_current = makeLabel(QString(), 12, 400, colourAt(palette::secondaryText), this);
    row->addWidget(m_current);
    setAccessibleName(ShellTexts::language());

    const auto showLocale = [this](AppLocale locale) { m_current->setText(localeLabel(locale)); };
    showLocale(m_scope.read(localeProvider));
    m_localeWatch =
        m_scope.listen(localeProvider, [this, showLocale](const AppLocale&, const AppLocale& next) {
            showLocale(next);
            // The tick is placed when the submenu is built, so one left open through a change
            // would mark the old language.
            closeSubmenu();
        });
    setOnPress([this] { openSubmenu(); });
}

QString LanguageMenuRow::currentLanguageText() const
{
    return m_current->text();
}

bool LanguageMenuRow::isSubmenuOpen() const
{
    // A closed popup may still exist, so a pointer that is not null does not by itself mean open.
    return m_submenu && m_submenu->isVisible();
}

Surface* LanguageMenuRow::submenuEntry(AppLocale locale) const
{
    if (!isSubmenuOpen())
        return nullptr;
    return m_submenu->findChild<Surface*>(languageMenuEntryName(locale));
}

void LanguageMenuRow::enterEvent(QEnterEvent* event)
{
    Surface::enterEvent(event);
    // Entering the row again while the submenu shows keeps it as it is; a press, in contrast,
    // builds it anew.
    if (!isSubmenuOpen())
        openSubmenu();
}

void LanguageMenuRow::openSubmenu()
{
    // Only one popup is tracked, so an earlier one is closed before the pointer is given to its
    // successor.
    closeSubmenu();
    const AppLocale current = m_scope.read(localeProvider);
    const auto [menu, card] = makePopupCard(this, 10);
    menu->setObjectName(QStringLiteral("languageSubmenu"));
    // A press beside the submenu closes it and still reaches the row it was meant for.
    menu->setAttribute(Qt::WA_NoMouseReplay, false);
    auto* list = new QVBoxLayout(card);
    list->setContentsMargins(4, 4, 4, 4);
    list->setSpacing(0);
    QList<QWidget*> entries;
    Surface* currentEntry = nullptr;
    for (AppLocale locale : enumValues<AppLocale>()) {
        Surface* entry = makeLanguageMenuEntry(locale, locale == current, false, card);
        // The locale is captured by value, as the loop variable is gone by the time of the press.
        entry->setOnPress([this, locale] { choose(locale); });
        list->addWidget(entry);
        entries.append(entry);
        if (locale == current)
            currentEntry = entry;
    }
    walkWithArrowKeys(entries);
    // The width is fixed first, so that adjustSize() is left to find the height.
    menu->setFixedWidth(kSubmenuWidth);
    menu->adjustSize();
    // Beside the row, towards the window's middle: the account menu lies at its right end.
    menu->move(mapToGlobal(QPoint(-kSubmenuWidth - 6, 0)));
    // Recorded before show(), so isSubmenuOpen() holds as soon as the popup is visible.
    m_submenu = menu;
    menu->show();
    // Stays null when the locale read matches none of the listed values; the submenu then opens
    // without moving the focus to an entry.
    if (currentEntry)
        currentEntry->setFocus(Qt::PopupFocusReason);
}

void LanguageMenuRow::closeSubmenu()
{
    if (m_submenu)
        m_submenu->close();
}

void LanguageMenuRow::choose(AppLocale locale)
{
    // The change rebuilds the menu this row lies in: the submenu goes first.
    closeSubmenu();
    // Kept as the last statement: the row may be gone after the change, so no member may be used
    // past this call.
    m_scope.notifier(localeProvider).setLocale(locale);
}

} // namespace zt
