#pragma once

#include "areas/relay/model/ExchangeLogEntry.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <functional>

class QLabel;
class QListView;

namespace zt {

class ExchangeLogModel;
class PanelTextButton;
class TimeSource;

// The exchange log tab: "Records: N, newest first" (or that it is empty) with "Copy" and
// "Clear", a divider, and the lines newest first. "Copy" puts the whole log on the clipboard,
// oldest line first, and says so in a snack bar; Ctrl+C copies the selected lines the same
// way. "Clear" asks the engine to empty the log. Both stay disabled while the log is empty.
class ExchangeLogView : public QWidget
{
public:
    ExchangeLogView(TimeSource& time, std::function<void()> onClear,
                    std::function<void(const QString&)> copy, QWidget* parent = nullptr);

    void setLog(const QList<ExchangeLogEntry>& newestFirst);
    // The Copy action.
    void copyLog();

    QLabel* recordsLine() const { return m_records; }
    PanelTextButton* copyButton() const { return m_copy; }
    PanelTextButton* clearButton() const { return m_clear; }
    QListView* list() const { return m_list; }
    ExchangeLogModel* model() const { return m_model; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void putOnClipboard(const QString& text);

    TimeSource& m_time;
    // Puts a text on the desktop's clipboard.
    std::function<void(const QString&)> m_putOnClipboard;
    QLabel* m_records;
    PanelTextButton* m_copy;
    PanelTextButton* m_clear;
    ExchangeLogModel* m_model;
    QListView* m_list;
};

} // namespace zt
