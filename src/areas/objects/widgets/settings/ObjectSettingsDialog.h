#pragma once

#include "app/state/ProviderScope.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectSettingsSection.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QJsonObject>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace zt {

class ObjectSettingsNavItem;
class SettingsDeviceCardView;
class Surface;

// The settings of one object over the whole window: at the left the card of its device and the
// menu of its sections in three groups, at the right the panel of the chosen one. The object,
// and with it whether it counts as armed, stays as it was opened; the deletion section follows
// the signed-in user's roles, and the device card the live state of the object's device.
// "Close", Escape and a click beside it close it; it starts again at "Signal" each time.
class ObjectSettingsDialog : public OverlayDialog
{
public:
    static constexpr int kMaxWidth = 1080;
    static constexpr int kMaxHeight = 760;
    static constexpr int kMenuWidth = 440;

    ObjectSettingsDialog(QWidget* host, ProviderScope& scope, MonitoredObject object);

    // Brings it up, the keyboard on the current entry, and loads the device record.
    void open();

    ObjectSettingsSection current() const { return m_current; }
    bool isArmed() const { return m_armed; }
    QList<ObjectSettingsNavItem*> menuItems() const { return m_items; }
    // The group captions in menu order.
    QStringList menuCaptions() const;
    SettingsDeviceCardView* deviceCard() const { return m_card; }
    QWidget* panel() const { return m_panel; }
    QLabel* paneTitle() const { return m_paneTitle; }
    Surface* closeButton() const { return m_close; }
    const std::optional<QJsonObject>& deviceRecord() const { return m_record; }

    // As a tap on the section's entry: ignored while the entry is not shown or not enabled.
    void choose(ObjectSettingsSection section);

protected:
    void dismiss() override;

private:
    void renderMenu();
    void renderCard();
    void renderPanel();

    ProviderScope& m_scope;
    MonitoredObject m_object;
    bool m_armed;
    ObjectSettingsSection m_current = ObjectSettingsSection::signal;
    std::optional<QJsonObject> m_record;
    QJsonObject m_liveState;
    SettingsDeviceCardView* m_card;
    QWidget* m_menu;
    QVBoxLayout* m_menuColumn;
    QList<ObjectSettingsNavItem*> m_items;
    QList<QLabel*> m_captions;
    QLabel* m_paneTitle;
    QVBoxLayout* m_paneColumn;
    QWidget* m_panel = nullptr;
    Surface* m_close;
    Subscription m_session;
    Subscription m_live;
};

} // namespace zt
