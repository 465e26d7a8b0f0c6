#pragma once

#include "app/state/ProviderScope.h"
#include "kit/components/Surface.h"
#include "l10n/AppLocale.h"

#include <QtCore/QPointer>

class QLabel;

namespace zt {

// The compact language picker: the current language's code beside a globe; pressing it opens
// the list of languages, each under its own name, and pressing it again closes the list.
class LanguagePickerChip : public Surface
{
public:
    static constexpr int kMenuWidth = 140;

    explicit LanguagePickerChip(ProviderScope& scope, QWidget* parent = nullptr);

    // "RU", "KK", "EN".
    QString codeText() const;

    void toggleMenu();
    bool isMenuOpen() const;
    // The open list's entry of the language; null while the list is closed.
    Surface* menuEntry(AppLocale locale) const;

private:
    void openMenu();
    void closeMenu();
    void choose(AppLocale locale);

    ProviderScope& m_scope;
    Subscription m_localeWatch;
    QLabel* m_code;
    QPointer<QWidget> m_menu;
};

} // namespace zt
