#pragma once

#include "areas/company/rights/RightsMatrixState.h"
#include "kit/screen/Screen.h"

class QLabel;
class QListView;
class QStackedLayout;
class QStringListModel;

namespace zt {

class DialogActionButton;
class PageTitleBar;
class PrivilegeListModel;
class ProviderScope;

// The roles and their rights: the roles on the left (390 px), the shown role's privileges by
// group on the right, one switch each. A flip shows at once and turns back when refused. While
// no roles are held the page shows the progress, the failure with "Retry" or "Company roles not
// found" instead.
class AccessRightsPage : public Screen
{
public:
    static constexpr int kRoleListWidth = 390;

    AccessRightsPage(ProviderScope& scope, QWidget* parent = nullptr);

    QListView* roleList() const { return m_roles; }
    QListView* privilegeList() const { return m_privileges; }
    PrivilegeListModel* privilegeModel() const { return m_privilegeModel; }
    QString roleTitle() const;
    // What the body shows: "progress", "error", "empty", "roles".
    QString showing() const;
    QString message() const;
    DialogActionButton* retryButton() const { return m_retry; }
    bool showsNoPrivileges() const;
    // Flips the privilege of the row, as a click on its switch does.
    void flip(int row);

protected:
    void start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(const RightsMatrixState& state);

    ProviderScope& m_scope;
    QStackedLayout* m_stack;
    QWidget* m_progress;
    QWidget* m_messageView;
    QLabel* m_message;
    DialogActionButton* m_retry;
    QWidget* m_body;
    QListView* m_roles;
    QStringListModel* m_roleModel;
    QLabel* m_roleTitle;
    QStackedLayout* m_roleStack;
    QLabel* m_noPrivileges;
    QListView* m_privileges;
    PrivilegeListModel* m_privilegeModel;
    QStringList m_roleIds;
    QString m_shownRoleId;
    int m_spinnerTurn = 0;
};

} // namespace zt
