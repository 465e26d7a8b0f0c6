#pragma once

#include "areas/objects/ControlTabRules.h"
#include "areas/objects/MonitoredObject.h"
#include "kit/screen/Screen.h"

#include <QtCore/QPointer>

#include <exception>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace zt {

class CommandTileButton;
class SecurityStatusPanel;

// The control tab of the object card: the big security state, the offline notice, the five
// command tiles and, when given one, the device lock card under them. The whole tab follows
// one scale from the space it is given, so that it fits a small window without scrolling
// until the scale reaches its floor.
class ObjectControlTab : public Screen
{
public:
    // lockCard, when given, is shown under the tiles and taken into the tab.
    ObjectControlTab(ProviderScope& scope, const MonitoredObject& object, QWidget* lockCard,
                     QWidget* parent = nullptr);

    // A fresh copy of the same object: the state and the tiles follow it in place, so that a
    // turning icon goes on turning.
    void setObject(const MonitoredObject& object);

    const MonitoredObject& object() const { return m_object; }
    double scale() const { return m_scale; }
    bool statusPanelFills() const { return m_fills; }
    // Empty while no command runs.
    const QString& busyCommand() const { return m_busyCommand; }
    SecurityStatusPanel* statusPanel() const { return m_panel; }
    QLabel* offlineNotice() const { return m_offline; }
    QWidget* lockCard() const { return m_lockCard; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // The tiles as shown now, alarm first.
    const QList<ControlTile>& tiles() const { return m_tiles; }
    CommandTileButton* tileButton(const QString& command) const;

    // What the tiles start; each ignores a second start while a command runs.
    void runArmingCommand(const QString& command);
    void runAlarmCommand();
    void runSleepCommand();

protected:
    void start() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void fitToSize();
    void refreshTiles();
    void setBusy(const QString& command);
    void tell(const QString& text);
    void reloadObjects();
    void armingFailed(const QString& command, const std::exception* error);
    void runTile(const QString& command);
    SecurityStatusView status() const;

    ProviderScope& m_scope;
    MonitoredObject m_object;
    QPointer<QWidget> m_lockCard;
    double m_scale = 1.0;
    bool m_fills = true;
    QString m_busyCommand;
    QList<ControlTile> m_tiles;
    QList<CommandTileButton*> m_buttons;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_body = nullptr;
    SecurityStatusPanel* m_panel = nullptr;
    QLabel* m_offline = nullptr;
    QWidget* m_tileRow = nullptr;
};

} // namespace zt
