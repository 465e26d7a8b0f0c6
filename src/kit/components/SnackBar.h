#pragma once

#include "app/time/RepeatingTimer.h"
#include "kit/components/Surface.h"

#include <QtCore/QObject>

#include <deque>
#include <memory>

class QLabel;

namespace zt {

class TimeSource;

class SnackBar : public Surface
{
public:
    SnackBar(const QString& message, bool error, QWidget* parent);
    QString message() const;

private:
    QLabel* m_label;
};

// A window's queue of snack bars: one at a time, each for four seconds, the rest waiting.
class SnackBarMessenger : public QObject
{
public:
    static constexpr int kDurationMs = 4000;
    static constexpr int kEdge = 16;

    // The window's messenger, made on first use on the given time, which outlives the window;
    // a window keeps the time it was first given.
    static SnackBarMessenger& of(QWidget* window, TimeSource& time);

    void show(const QString& message, bool error);

    SnackBar* current() const { return m_current; }
    int waiting() const { return int(m_queue.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SnackBarMessenger(QWidget* window, TimeSource& time);
    void next();
    void place();

    QWidget* m_window;
    std::unique_ptr<RepeatingTimer> m_timer;
    std::deque<std::pair<QString, bool>> m_queue;
    SnackBar* m_current = nullptr;
};

// Through the snack-bar messenger of the context's window; without a window, nothing.
void showSnackBarMessage(QWidget* context, const QString& message, bool error, TimeSource& time);

} // namespace zt
