#pragma once

#include "kit/screen/Screen.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

class QVBoxLayout;

namespace zt {

class ObjectFilterTab;
class ObjectFilterTabs;
class ProviderScope;
class SidebarActionButton;

// The filter column of the objects page, also at the left edge of the bin page: 320 wide,
// scrolling, the filter groups the account is offered with the objects' and the requests'
// counts, "Trash" for an account that may open the bin, and "REFRESH LIST" and "RESET FILTERS"
// for all but installer-only accounts. Choosing a filter loads it (the search kept); from the
// bin it also goes back to "/objects".
class ObjectsSidePanel : public Screen
{
public:
    static constexpr int panelWidth = 320;

    // binShown: the panel stands beside the bin, so no filter is marked but "Trash".
    ObjectsSidePanel(ProviderScope& scope, bool binShown, QWidget* parent = nullptr);

    // The group titles as shown (upper case), in order.
    QStringList groupTitles() const;
    QList<ObjectFilterTab*> filterTabs() const;
    // Null when the account may not open the bin.
    ObjectFilterTab* trashTab() const { return m_trash; }
    SidebarActionButton* refreshButton() const { return m_refresh; }
    SidebarActionButton* resetButton() const { return m_reset; }

private:
    void rebuild();
    void choose(const QString& code, const std::optional<QString>& search);
    void go(const QString& location);

    ProviderScope& m_scope;
    bool m_binShown;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_column = nullptr;
    QList<ObjectFilterTabs*> m_groups;
    ObjectFilterTab* m_trash = nullptr;
    SidebarActionButton* m_refresh = nullptr;
    SidebarActionButton* m_reset = nullptr;
    // What the column was last built from; other changes of the list leave it alone.
    QMap<QString, int> m_shownCounts;
    QString m_shownFilter;
};

} // namespace zt
