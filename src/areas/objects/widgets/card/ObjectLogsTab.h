#pragma once

#include "areas/objects/MonitoredObject.h"
#include "areas/objects/card/DeviceLogRows.h"
#include "kit/screen/Screen.h"

#include <QtCore/QPointer>

class QLabel;
class QListView;
class QMenu;
class QStackedWidget;

namespace zt {

class AppIcon;
class DateInputField;
class DeviceLogListModel;
class DeviceLogRowDelegate;
class EventTypeFilterField;
class ObjectLogsTabController;
class ProviderScope;
class SmallSpinner;
class Surface;

// The object card's "Events" tab: the filter bar (period, type, export), the object's log page
// by page in day groups with the live events of its devices before the first page, and the
// pager. A row with a place opens it on the map, by a click on its button or Enter.
class ObjectLogsTab : public Screen
{
public:
    ObjectLogsTab(ProviderScope& scope, MonitoredObject object, QWidget* parent = nullptr);
    ~ObjectLogsTab() override;

    // The card hands the tab another object: another id starts again on page 0.
    void setObject(MonitoredObject object);

    ObjectLogsTabController& controller() const { return *m_controller; }
    const DeviceLogView& shownView() const;
    QListView* list() const { return m_list; }
    DateInputField* fromField() const { return m_from; }
    DateInputField* toField() const { return m_to; }
    EventTypeFilterField* typeField() const { return m_type; }
    Surface* exportButton() const { return m_export; }
    QString exportText() const;
    // The export menu while it is open; null otherwise.
    QMenu* exportMenu() const;
    void openExportMenu();
    Surface* backButton() const { return m_back; }
    Surface* nextButton() const { return m_next; }
    QString pageText() const;
    bool showsProgress() const;
    bool showsEmpty() const;
    bool showsPager() const;
    // Opens the row's place on the map, as its button does; false for a line without one.
    bool showOnMap(int line);

protected:
    void start() override;

private:
    void render();
    QWidget* buildFilterBar();
    QWidget* buildPager();

    ProviderScope& m_scope;
    std::unique_ptr<ObjectLogsTabController> m_controller;
    DateInputField* m_from = nullptr;
    DateInputField* m_to = nullptr;
    EventTypeFilterField* m_type = nullptr;
    Surface* m_export = nullptr;
    AppIcon* m_exportIcon = nullptr;
    SmallSpinner* m_exportSpinner = nullptr;
    QLabel* m_exportLabel = nullptr;
    QPointer<QMenu> m_menu;
    QStackedWidget* m_body = nullptr;
    QListView* m_list = nullptr;
    DeviceLogListModel* m_model = nullptr;
    DeviceLogRowDelegate* m_delegate = nullptr;
    QWidget* m_pager = nullptr;
    Surface* m_back = nullptr;
    Surface* m_next = nullptr;
    QLabel* m_backLabel = nullptr;
    QLabel* m_nextLabel = nullptr;
    QLabel* m_page = nullptr;
};

} // namespace zt
