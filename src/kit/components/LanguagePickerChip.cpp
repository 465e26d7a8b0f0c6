/*
 * Shows the current locale's code and toggles a popup list of languages below the chip. Choosing
 * an entry writes the locale to its notifier, and the subscription made in the constructor then
 * updates the code, as it does for a change made elsewhere. The list is built afresh at each
 * opening, so its tick is taken from the locale of that moment.
 */
#include "kit/components/LanguagePickerChip.h"

#include "app/LocaleNotifier.h"
#include "base/Palette.h"
#include "kit/components/ArrowKeyFocus.h"
#include "kit/components/LanguageMenuEntry.h"
#include "kit/components/PopupCard.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/ShellTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

LanguagePickerChip::LanguagePickerChip(ProviderScope& scope, QWidget* parent)
    : Surface(parent), m_scope(scope)
{
    setToolTip(ShellTexts::language());
    setBorder(colourAt(palette::border), 1);
    setRadius(8);
    setHoverOverlay(colourAt(palette::white, 0.06));
    // Holds the chip to its size hint, so a wider layout does not stretch it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 7, 10, 7);
    row->setSpacing(6);
    row->addWidget(makeIcon(QStringLiteral("global"), 16, colourAt(palette::secondaryText), this));
    m_code = makeLabel(QString(), 12, 700, colourAt(palette::white), this, 0.5);
    row->addWidget(m_code);

    const auto showLocale = [this](AppLocale locale) {
        // Upper case is for display only; the entries' object names use the code as localeCode()
        // gives it.
        m_code->setText(localeCode(locale).toUpper());
    };
    showLocale(m_scope.read(localeProvider));
    m_localeWatch =
        m_scope.listen(localeProvider, [this, showLocale](const AppLocale&, const AppLocale& next) {
            showLocale(next);
            // An open list still ticks the previous language, so it closes instead of being
            // updated.
            closeMenu();
        });
    setOnPress([this] { toggleMenu(); });
}

QString LanguagePickerChip::codeText() const
{
    return m_code->text();
}

bool LanguagePickerChip::isMenuOpen() const
{
    return m_menu && m_menu->isVisible();
}

Surface* LanguagePickerChip::menuEntry(AppLocale locale) const
{
    if (!isMenuOpen())
        return nullptr;
    // The entries are children of the card and not kept in a member; findChild() searches at every
    // depth and finds them by name.
    return m_menu->findChild<Surface*>(languageMenuEntryName(locale));
}

void LanguagePickerChip::toggleMenu()
{
    if (isMenuOpen())
        closeMenu();
    else
        openMenu();
}

void LanguagePickerChip::openMenu()
{
    // m_menu can hold one popup only; without this an earlier one could stay open with nothing
    // left to close it.
    closeMenu();
    const AppLocale current = m_scope.read(localeProvider);
    const auto [menu, card] = makePopupCard(this, 10);
    auto* list = new QVBoxLayout(card);
    list->setContentsMargins(4, 4, 4, 4);
    list->setSpacing(0);
    QList<QWidget*> entries;
    Surface* currentEntry = nullptr;
    for (AppLocale locale : enumValues<AppLocale>()) {
        // Here the current language's name takes the accent as well as the tick.
        Surface* entry = makeLanguageMenuEntry(locale, locale == current, true, card);
        entry->setOnPress([this, locale] { choose(locale); });
        list->addWidget(entry);
        entries.append(entry);
        if (locale == current)
            currentEntry = entry;
    }
    walkWithArrowKeys(entries);
    menu->setFixedWidth(kMenuWidth);
    menu->adjustSize();
    // Lines up the right edges, 6 below the chip: for a chip 70 wide the list starts at 70 - 140 =
    // -70, to the left of the chip.
    menu->move(mapToGlobal(QPoint(width() - kMenuWidth, height() + 6)));
    m_menu = menu;
    menu->show();
    // The keyboard goes into the list on the language in use, from where the arrows move on.
    if (currentEntry)
        currentEntry->setFocus(Qt::PopupFocusReason);
}

void LanguagePickerChip::closeMenu()
{
    if (m_menu)
        m_menu->close();
}

void LanguagePickerChip::choose(AppLocale locale)
{
    // Choosing may rebuild the page and this chip with it: the list goes first.
    closeMenu();
    // Nothing may touch the chip after this call, since the change can destroy it.
    m_scope.notifier(localeProvider).setLocale(locale);
}

} // namespace zt
