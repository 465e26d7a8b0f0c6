#pragma once

#include "app/state/ProviderScope.h"
#include "console/widgets/AccountMenuEntries.h"

#include <QtCore/QMap>
#include <QtWidgets/QWidget>

#include <functional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace zt {

class AccountMenuItem;
class LanguageMenuRow;
class ZoomMenuRow;
struct CompanyOption;

// The drop-down of the account menu. It keeps nothing of its own: the profile, the companies,
// the session's roles and both switches are read from their providers, and any change of them
// lays the rows out again on the next turn of the event loop (a row's own press may be the
// change, and the row must not go while it is being pressed).
class AccountMenuPanel : public QWidget
{
public:
    static constexpr int kWidth = 260;

    struct Actions
    {
        std::function<void(const CompanyOption&)> switchToCompany;
        std::function<void()> openCreateCompany;
        std::function<void()> openCompany;
        std::function<void()> openRelay;
        std::function<void()> openProfileSettings;
        std::function<void()> signOut;
    };

    AccountMenuPanel(ProviderScope& scope, Actions actions, QWidget* parent = nullptr);

    const QList<AccountMenuEntry>& entries() const { return m_entries; }
    // The row of an entry that has one; null otherwise.
    AccountMenuItem* item(AccountMenuEntry entry) const { return m_items.value(entry); }
    // The companies' rows, in the order of the list.
    const QList<AccountMenuItem*>& companyItems() const { return m_companyItems; }
    LanguageMenuRow* languageRow() const { return m_languageRow; }
    ZoomMenuRow* zoomRow() const { return m_zoomRow; }
    QString headerName() const;
    QString headerEmail() const;

    // Lays the rows out again now rather than on the next turn.
    void rebuild();
    // Told after every layout of the rows, to size and place the menu around them.
    void setOnLaidOut(std::function<void()> onLaidOut) { m_onLaidOut = std::move(onLaidOut); }

    // What a part of the menu needs, its wrapped labels' lines counted.
    static QSize fittedSize(const QWidget& widget);

private:
    void scheduleRebuild();
    void addHeader();
    void addCompanies();
    void addRule();
    AccountMenuItem* addItem(AccountMenuEntry entry, AccountMenuItem* item);

    ProviderScope& m_scope;
    Actions m_actions;
    QVBoxLayout* m_column;
    QList<AccountMenuEntry> m_entries;
    QMap<AccountMenuEntry, AccountMenuItem*> m_items;
    QList<AccountMenuItem*> m_companyItems;
    QWidget* m_rows = nullptr;
    LanguageMenuRow* m_languageRow = nullptr;
    ZoomMenuRow* m_zoomRow = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_email = nullptr;
    bool m_rebuildPending = false;
    std::function<void()> m_onLaidOut;
    std::vector<Subscription> m_watches;
};

} // namespace zt
