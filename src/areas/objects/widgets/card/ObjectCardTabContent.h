#pragma once

#include "areas/devices/DeviceListItem.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectTabKind.h"
#include "kit/screen/Screen.h"

#include <QtWidgets/QWidget>

#include <optional>

class QLabel;

namespace zt {

class ProviderScope;

// A tab whose content comes with the object details and device card work: its label and the
// argument the card gives it, so that what each tab receives can be seen and tested meanwhile.
class ArgumentTabPlaceholder : public QWidget
{
public:
    ArgumentTabPlaceholder(const QString& label, const QString& argument,
                           QWidget* parent = nullptr);

    QString labelText() const;
    QString argumentText() const;

private:
    QLabel* m_label;
    QLabel* m_argument;
};

// The overview tab: the info table of the device chosen on the card, or "Select a device".
class SelectedDeviceOverview : public Screen
{
public:
    explicit SelectedDeviceOverview(ProviderScope& scope, QWidget* parent = nullptr);

    bool showsDevice() const { return m_shown.has_value(); }
    QString shownDeviceId() const { return m_shown ? m_shown->id : QString(); }
    // The table or the notice; a new one each time the pane is built again.
    QWidget* content() const { return m_content; }

protected:
    void start() override;

private:
    void render();

    ProviderScope& m_scope;
    QWidget* m_content = nullptr;
    // The device the table shows; none while the notice is shown.
    std::optional<DeviceListItem> m_shown;
};

// Whether a tab's content shows the object's own changing state (its status, facts, devices,
// company), so that a fresh copy of the same object builds it again; the other contents keep
// what they loaded or what the operator typed for as long as the object stays.
bool tabFollowsObjectCopies(ObjectTabKind kind);

// Hands a fresh copy of the shown object to a tab's content that follows it in place (the
// control tab, whose turning icon must not start over); false when the content is to be built
// again instead.
bool takeObjectCopy(QWidget* content, const MonitoredObject& object);

// The content of one tab of the card for the object.
QWidget* buildObjectCardTab(ProviderScope& scope, ObjectTabKind kind, const MonitoredObject& object,
                            QWidget* parent);

} // namespace zt
