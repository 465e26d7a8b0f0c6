/*
 * Moves the keyboard focus between a fixed list of widgets with the arrow, Home and End keys. One
 * event filter sits on all the stops: a key press is turned into a step, the watched widget into
 * its place in the list, and the two together into the next stop that can take the focus.
 */
#include "kit/components/ArrowKeyFocus.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QWidget>

namespace zt {

namespace arrowkeys {

class Walk : public QObject
{
public:
    Walk(const QList<QWidget*>& stops, Qt::Orientation orientation, QObject* parent)
        : QObject(parent), m_orientation(orientation)
    {
        for (QWidget* stop : stops) {
            m_stops.append(stop);
            stop->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift, Ctrl and Alt with an arrow mean something else (selection, other commands).
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
            return false;
        const int step = stepOf(key->key());
        if (step == 0)
            return false;
        const qsizetype at = indexOf(watched);
        if (at < 0)
            return false;
        if (QWidget* next = stopFrom(at, step))
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // The key counts as handled even when no other stop can take the focus, so it does not go
        // on to the stop or a scrolling parent.
        return true;
    }

private:
    // +1 and -1 go one stop on, +2 and -2 go to the last and the first stop.
    int stepOf(int key) const
    {
        const bool vertical = m_orientation == Qt::Vertical;
        if (key == (vertical ? Qt::Key_Down : Qt::Key_Right))
            return 1;
        if (key == (vertical ? Qt::Key_Up : Qt::Key_Left))
            return -1;
        if (key == Qt::Key_End)
            return 2;
        if (key == Qt::Key_Home)
            return -2;
        return 0;
    }

    qsizetype indexOf(QObject* watched) const
    {
        for (qsizetype i = 0; i < m_stops.size(); ++i)
            if (m_stops.at(i) == watched)
                return i;
        return -1;
    }

    static bool takesKeys(const QWidget* stop)
    {
        return stop && stop->isVisible() && stop->isEnabled() && stop->focusPolicy() != Qt::NoFocus;
    }

    // Null when no stop qualifies. End searches backwards from the last stop and Home forwards
    // from the first, so a hidden end stop gives way to its nearest usable neighbour.
    QWidget* stopFrom(qsizetype at, int step) const
    {
        const qsizetype count = m_stops.size();
        if (step == 2 || step == -2) {
            for (qsizetype i = 0; i < count; ++i) {
                QWidget* stop = m_stops.at(step > 0 ? count - 1 - i : i);
                if (takesKeys(stop))
                    return stop;
            }
            return nullptr;
        }
        // Starting at 1 and ending before count tries each other stop once and never comes back to
        // the current one.
        for (qsizetype i = 1; i < count; ++i) {
            // The added count keeps the index from going negative: with 4 stops, Up from stop 0
            // gives (-1 % 4 + 4) % 4 = 3, the last one.
            QWidget* stop = m_stops.at(((at + step * i) % count + count) % count);
            if (takesKeys(stop))
                return stop;
        }
        return nullptr;
    }

    // A stop destroyed early turns to null and keeps its slot, so the order of the others holds
    // and takesKeys() skips it.
    QList<QPointer<QWidget>> m_stops;
    Qt::Orientation m_orientation;
};

} // namespace arrowkeys

void walkWithArrowKeys(const QList<QWidget*>& stops, Qt::Orientation orientation)
{
    if (stops.isEmpty())
        return;
    // The first stop owns the walk as its parent, so nothing else has to delete it.
    new arrowkeys::Walk(stops, orientation, stops.first());
}

} // namespace zt
