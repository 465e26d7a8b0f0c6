/*
 * Shows messages one after another at the bottom of a window. showSnackBarMessage() finds the
 * window and its messenger, show() queues the message, and next() retires the current bar and
 * brings up the one waiting, driven by the timer. The messenger is a child of the window and
 * filters its events to keep the bar in place on resize.
 */
#include "kit/components/SnackBar.h"

#include "app/time/TimeSource.h"
#include "base/Palette.h"

#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

SnackBar::SnackBar(const QString& message, bool error, QWidget* parent) : Surface(parent)
{
    setFill(colourAt(error ? palette::accentRed : palette::cardSurface));
    setRadius(4);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 14, 16, 14);
    m_label = makeLabel(message, 14, 400, colourAt(palette::white), this);
    m_label->setWordWrap(true);
    row->addWidget(m_label);
}

QString SnackBar::message() const
{
    return m_label->text();
}

SnackBarMessenger::SnackBarMessenger(QWidget* window, TimeSource& time)
    : QObject(window), m_window(window), m_timer(time.makeRepeating())
{
    window->installEventFilter(this);
}

SnackBarMessenger& SnackBarMessenger::of(QWidget* window, TimeSource& time)
{
    // The messenger has no meta-object of its own, so findChild would take the window's first
    // child of any kind for it (its page, say).
    for (QObject* child : window->children()) {
        if (auto* found = dynamic_cast<SnackBarMessenger*>(child))
            return *found;
    }
    return *new SnackBarMessenger(window, time);
}

// Starts the queue only when no bar is up; otherwise the message waits for the timer to call
// next().
void SnackBarMessenger::show(const QString& message, bool error)
{
    m_queue.emplace_back(message, error);
    if (!m_current)
        next();
}

// Also runs from inside the timer's own callback and stops and restarts that timer there, so
// RepeatingTimer has to allow this.
void SnackBarMessenger::next()
{
    if (m_current) {
        m_current->hide();
        m_current->deleteLater();
        m_current = nullptr;
    }
    m_timer->stop();
    if (m_queue.empty())
        return;
    // Copies the entry, since pop_front() destroys the original.
    auto [message, error] = m_queue.front();
    m_queue.pop_front();
    m_current = new SnackBar(message, error, m_window);
    place();
    m_current->show();
    m_current->raise();
    m_timer->start(kDurationMs, [this] { next(); });
}

void SnackBarMessenger::place()
{
    if (!m_current)
        return;
    // At most 600 wide, with 16 free on each side: a window of 500 allows 468, one of 1000 allows
    // 600. A shorter message keeps its own width, and a tiny window gives 0, not a negative width.
    const int width = std::min(m_current->sizeHint().width(),
                               std::max(0, std::min(600, m_window->width() - 2 * kEdge)));
    const int height = m_current->hasHeightForWidth() ? m_current->heightForWidth(width)
                                                      : m_current->sizeHint().height();
    m_current->setGeometry((m_window->width() - width) / 2, m_window->height() - kEdge - height,
                           width, height);
}

bool SnackBarMessenger::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        place();
    // Passes the event on, so the window still handles its own resize.
    return QObject::eventFilter(watched, event);
}

void showSnackBarMessage(QWidget* context, const QString& message, bool error, TimeSource& time)
{
    QWidget* window = context ? context->window() : nullptr;
    if (!window)
        return;
    SnackBarMessenger::of(window, time).show(message, error);
}

} // namespace zt
