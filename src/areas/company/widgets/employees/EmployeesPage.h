#pragma once

#include "areas/company/employees/EmployeesState.h"
#include "kit/screen/Screen.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QStackedLayout;

namespace zt {

class EmployeeRowDelegate;
class EmployeesTableModel;
class ProviderScope;
class SmallSpinner;
class Surface;

// The company's employees: the role tabs, the search, "Add employee" and the table, one model
// and one delegate for every row. Filtering is the notifier's, at once and without a request.
// Every change goes to the service and shows through the reload after it.
class EmployeesPage : public Screen
{
public:
    EmployeesPage(ProviderScope& scope, QWidget* parent = nullptr);

    QListView* table() const { return m_table; }
    EmployeesTableModel* model() const { return m_model; }
    QLineEdit* search() const { return m_search; }
    Surface* addButton() const { return m_add; }
    QList<Surface*> tabs() const { return m_tabs; }
    // The tab whose entry is the filter; none when that label is no longer offered.
    int highlightedTab() const;
    bool showsProgress() const;
    bool showsNothingFound() const;
    QMenu* rowMenu() const { return m_menu; }

    // The row's flows, as its switch and its menu run them.
    void switchAccess(int row);
    void openMenu(int row, QPoint at);
    void openCard(int row);
    void editEmployee(int row);
    void deleteEmployee(int row);
    void addEmployee();

protected:
    void start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(const EmployeesState& state);
    void rebuildTabs(const EmployeesState& state);
    bool stillListed(const QString& employeeId) const;
    void toast(const QString& message);

    ProviderScope& m_scope;
    QHBoxLayout* m_tabRow;
    QList<Surface*> m_tabs;
    QStringList m_tabEntries;
    QString m_tabFilter;
    QLineEdit* m_search;
    Surface* m_add;
    QStackedLayout* m_stack;
    SmallSpinner* m_spinner;
    QLabel* m_nothing;
    QListView* m_table;
    EmployeesTableModel* m_model;
    EmployeeRowDelegate* m_delegate;
    QMenu* m_menu = nullptr;
};

} // namespace zt
