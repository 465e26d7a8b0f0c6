#pragma once

#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectCardTabs.h"
#include "kit/screen/Screen.h"

#include <QtWidgets/QWidget>

#include <functional>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

namespace zt {

class ObjectCardDevices;
class ObjectCardHeader;
class ObjectCardTabButton;
class ProviderScope;
class TabRowWheelScroll;

// The card of one guarded object beside the narrow list: its header, the row of tabs of its
// kind and the selected tab's content. The page hands it another object in place, so the card
// keeps its devices subscribed across the change and unsubscribes the old ones first.
class ObjectCardView : public Screen
{
public:
    static constexpr int kSideInset = 16;
    static constexpr int kTabBarThickness = 4;

    ObjectCardView(ProviderScope& scope, MonitoredObject object, std::function<void()> onBack,
                   QWidget* parent = nullptr);
    ~ObjectCardView() override;

    const MonitoredObject& object() const { return m_object; }
    void setObject(const MonitoredObject& object);

    // The tabs of the object's kind as the company's settings allow them now.
    const QList<ObjectCardTab>& tabs() const { return m_tabs; }
    // The remembered tab for the shown object, as read (it may lie beyond the tabs).
    int selectedTabIndex() const;
    // The tab whose content shows.
    ObjectTabKind shownKind() const { return m_shownKind; }
    // A tap on a tab button: that tab shows, and is remembered for this object.
    void chooseTab(int position);
    // The header's monitoring switch; its answer arrives as a toast.
    void switchMonitoring();

    ObjectCardHeader* header() const { return m_header; }
    QScrollArea* tabRow() const { return m_tabRow; }
    const QList<ObjectCardTabButton*>& tabButtons() const { return m_tabButtons; }
    QWidget* content() const { return m_content; }
    const ObjectCardDevices& devices() const { return *m_devices; }

protected:
    void start() override;

private:
    void render(bool otherObject);
    void renderHeader();
    void renderTabRow(std::optional<int> highlighted);

    ProviderScope& m_scope;
    MonitoredObject m_object;
    std::function<void()> m_onBack;
    ObjectCardDevices* m_devices;
    QList<ObjectCardTab> m_tabs;
    ObjectTabKind m_shownKind = ObjectTabKind::control;
    std::optional<int> m_highlighted;
    QVBoxLayout* m_column;
    ObjectCardHeader* m_header = nullptr;
    QScrollArea* m_tabRow;
    QWidget* m_tabStrip = nullptr;
    TabRowWheelScroll* m_wheel;
    QList<ObjectCardTabButton*> m_tabButtons;
    QWidget* m_content = nullptr;
    // The object the content was built for.
    MonitoredObject m_contentObject;
};

} // namespace zt
