/*
 * Shows a row of options of equal width and reports the chosen key to a callback. Buttons stand in
 * the same order as m_options, so an index in one list is valid in the other. The widget filters
 * its buttons' events to choose by keyboard and to repaint the focus ring, which it draws itself.
 * Choosing does not change m_current; that is left to setCurrent.
 */
#include "areas/monitoring/widgets/IncidentPanelSwitch.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SegmentedOptionButton.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>

namespace zt {

namespace {
constexpr quint32 kSwitchFill = 0xFF122032;
} // namespace

IncidentPanelSwitch::IncidentPanelSwitch(const Options& options, const QString& current,
                                         std::function<void(const QString&)> onChoose,
                                         QWidget* parent)
    : QWidget(parent), m_options(options), m_current(current), m_onChoose(std::move(onChoose))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 1);
    row->setSpacing(0);
    for (const auto& [key, label] : m_options) {
        auto* button = new SegmentedOptionButton(label, key == m_current, {}, this);
        button->setOnTap([this, key = key] {
            if (m_onChoose)
                m_onChoose(key);
        });
        // Lets the button take focus by Tab as well as by click; without focus it would get no key
        // presses for the filter below.
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAccessibleName(label);
        button->installEventFilter(this);
        row->addWidget(button, 1);
        m_buttons.append(button);
    }
}

// Does not call the callback, so an owner may call it in answer to a choice without starting a
// loop.
void IncidentPanelSwitch::setCurrent(const QString& key)
{
    m_current = key;
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setSelected(m_options.at(i).first == key);
}

void IncidentPanelSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colourAt(kSwitchFill));
    painter.fillRect(QRect(0, height() - 1, width(), 1), colourAt(palette::border));
    // The option that has the keyboard shows it with a thin ring.
    for (const SegmentedOptionButton* button : m_buttons) {
        if (!button->hasFocus())
            continue;
        painter.setPen(QPen(colourAt(palette::white, 0.6), 1));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence -2
        // against 1: a button over x 0 to 99 gets its ring from 1 to 98.
        painter.drawRect(button->geometry().adjusted(1, 1, -2, -2));
    }
}

bool IncidentPanelSwitch::eventFilter(QObject* watched, QEvent* event)
{
    // The cast pointer is only compared here; an object that is not one of the buttons goes to the
    // base class.
    const qsizetype at = m_buttons.indexOf(static_cast<SegmentedOptionButton*>(watched));
    if (at < 0)
        return QWidget::eventFilter(watched, event);
    // The ring belongs to this widget's painting, so a focus change on a button has to repaint the
    // whole switch. The event still goes on to the button.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            if (m_onChoose)
                m_onChoose(m_options.at(at).first);
            // The key press ends here, so the button does not handle it a second time.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zt
