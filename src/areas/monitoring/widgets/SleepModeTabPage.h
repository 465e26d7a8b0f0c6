#pragma once

#include "app/state/ProviderScope.h"
#include "kit/screen/Screen.h"

#include <QtCore/QList>

class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace zt {

struct MonitoredObject;
struct SleepingObjectsState;
class DialogActionButton;
class SleepDetailsPanel;
class SleepObjectPanel;
class SleepObjectRow;
class TimeSource;

// The page of the monitoring tab "sleep": the objects in sleep mode with the time each has
// left, the selected one's facts, and its sleep with "Wake the object". The list is the
// session's (sleepingObjectsProvider), which reloads itself; the page only shows it.
class SleepModeTabPage : public Screen
{
public:
    explicit SleepModeTabPage(ProviderScope& scope, QWidget* parent = nullptr);

    // What the wake-up button runs: the page is waking until the service has answered, and a
    // toast then says how it went, while the page is still shown.
    void onWakeUpObject(const MonitoredObject& object);

    // The list's text while it shows no rows ("Loading...", the load error, "No objects in
    // sleep mode"), else empty.
    QString bodyMessage() const;
    // Shown with the load error only.
    DialogActionButton* retryButton() const { return m_retry; }
    QList<SleepObjectRow*> rows() const { return m_rows; }
    SleepObjectPanel* objectPanel() const { return m_objectPanel; }
    SleepDetailsPanel* detailsPanel() const { return m_details; }
    bool isWaking() const { return m_waking; }

protected:
    void start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild(const SleepingObjectsState& state);
    // The reason's column of the header and of every row as the list's width makes it.
    void fitReasonColumn();
    void rebuildRows(const SleepingObjectsState& state);

    ProviderScope& m_scope;
    TimeSource& m_time;
    QWidget* m_list;
    QLabel* m_reasonCaption;
    QStackedLayout* m_body;
    QWidget* m_messagePage;
    QLabel* m_message;
    DialogActionButton* m_retry;
    QWidget* m_rowsHolder;
    QVBoxLayout* m_rowsColumn;
    QList<SleepObjectRow*> m_rows;
    SleepObjectPanel* m_objectPanel;
    SleepDetailsPanel* m_details;
    bool m_waking = false;
};

} // namespace zt
