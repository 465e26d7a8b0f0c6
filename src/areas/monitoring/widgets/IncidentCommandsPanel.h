#pragma once

#include "areas/monitoring/Incident.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QFuture>
#include <QtCore/QList>

#include <functional>
#include <optional>

namespace zt {

class DialogActionButton;
class IncidentCommandButton;
class TimeSource;

// The dialog of the commands for the device behind an incident: what the object is, how its
// device stands, and a button for each command. One command runs at a time: while it does, every
// button is disabled and its own turns a ring; when it ends, however, they are usable again.
// Escape, a click beside the card and "Close" close it; a command under way goes on.
class IncidentCommandsPanel : public OverlayQuestion<bool>
{
public:
    // Runs the command of the key; the dialog waits for it, not for its toast.
    using OnCommand = std::function<QFuture<void>(const QString& key)>;

    // Shows the dialog over the context's window; the answer completes when it closes.
    static QFuture<bool> open(QWidget* context, TimeSource& time, const Incident& incident,
                              OnCommand onCommand);

    IncidentCommandsPanel(QWidget* host, TimeSource& time, const Incident& incident,
                          OnCommand onCommand);

    const std::optional<QString>& runningCommand() const { return m_running; }
    const QList<IncidentCommandButton*>& commandButtons() const { return m_buttons; }
    DialogActionButton* closeButton() const { return m_close; }
    QString addressText() const;
    QString statusText() const;

private:
    void run(const QString& key);
    void showRunning();

    OnCommand m_onCommand;
    std::optional<QString> m_running;
    QList<IncidentCommandButton*> m_buttons;
    DialogActionButton* m_close;
};

} // namespace zt
