#pragma once

#include "app/state/ProviderScope.h"
#include "kit/components/Surface.h"
#include "l10n/AppLocale.h"

#include <QtCore/QPointer>

class QLabel;

namespace zt {

// The account menu's language row: a globe, "Language" and the current language's own name.
// Hovering or pressing it opens the three languages beside it, the current one ticked;
// choosing one switches the console to it.
class LanguageMenuRow : public Surface
{
public:
    static constexpr int kWidth = 204;
    static constexpr int kSubmenuWidth = 150;

    explicit LanguageMenuRow(ProviderScope& scope, QWidget* parent = nullptr);

    QString currentLanguageText() const;

    void openSubmenu();
    bool isSubmenuOpen() const;
    // The open submenu's entry of the language; null while it is closed.
    Surface* submenuEntry(AppLocale locale) const;

protected:
    void enterEvent(QEnterEvent* event) override;

private:
    void closeSubmenu();
    void choose(AppLocale locale);

    ProviderScope& m_scope;
    Subscription m_localeWatch;
    QLabel* m_current;
    QPointer<QWidget> m_submenu;
};

} // namespace zt
