/*
 * Lays out the shared parts of a settings panel and swaps its body. Toolbar, notice and body sit
 * in one column, and the insert positions keep their order whichever setter is called first. The
 * dim layer is outside that layout, so it is sized and raised by hand to cover the rest.
 */
#include "areas/devices/widgets/settings/SettingsPanelFrame.h"

#include "areas/devices/widgets/settings/ArmedConfigNotice.h"
#include "areas/devices/widgets/settings/RefreshFromDeviceButton.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SmallSpinner.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

SettingsPanelFrame::SettingsPanelFrame(TimeSource& time, QWidget* parent)
    : QWidget(parent), m_time(time)
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(20, 12, 20, 16);
    m_column->setSpacing(12);

    auto* dim = new Surface(this);
    dim->setObjectName(QStringLiteral("settingsDimLayer"));
    dim->setFill(colourAt(palette::black, 0.6));
    // A layer that takes the keyboard and the pointer, so nothing under it is reached.
    dim->setFocusPolicy(Qt::StrongFocus);
    auto* centre = new QVBoxLayout(dim);
    centre->addWidget(new SmallSpinner(time, 36, 3, colourAt(accentColour()), dim), 0,
                      Qt::AlignCenter);
    dim->hide();
    m_dim = dim;
}

void SettingsPanelFrame::addToolbar(const QString& label, std::function<void()> onRefresh)
{
    // A second call is ignored, so the first label and callback stay.
    if (m_refresh)
        return;
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addStretch(1);
    m_refresh = new RefreshFromDeviceButton(label, std::move(onRefresh), m_time, this);
    bar->addWidget(m_refresh);
    m_column->insertLayout(0, bar);
}

void SettingsPanelFrame::setToolbarState(bool refreshing, bool enabled)
{
    if (m_refresh)
        m_refresh->setState(refreshing, enabled);
}

void SettingsPanelFrame::setArmed(bool armed, const QString& notice)
{
    m_armed = armed;
    if (!armed) {
        if (m_notice)
            m_notice->hide();
        return;
    }
    if (!m_notice) {
        m_notice = new ArmedConfigNotice(notice, this);
        // Under the toolbar, over the body.
        m_column->insertWidget(m_refresh ? 1 : 0, m_notice);
    }
    m_notice->show();
}

void SettingsPanelFrame::setBody(QWidget* body)
{
    // Without this check the same body would be hidden and deleted while still in use.
    if (body == m_body)
        return;
    // Read before hide(), which takes the focus away from a widget inside the body.
    const bool hadFocus = m_body && m_body->isAncestorOf(focusWidget());
    if (m_body) {
        m_body->hide();
        // The swap can run inside a handler of a widget in the old body, for example a switch in
        // it, so deletion waits for the event loop.
        m_body->deleteLater();
    }
    m_body = body;
    if (!body)
        return;
    body->setParent(this);
    m_column->addWidget(body, 1);
    body->show();
    if (hadFocus)
        body->setFocus(Qt::OtherFocusReason);
    // A newly added child is stacked on top, so the dim layer has to be raised above the body
    // again.
    m_dim->raise();
}

void SettingsPanelFrame::setDimmed(bool dimmed)
{
    if (dimmed == m_dim->isVisible())
        return;
    m_dim->setGeometry(rect());
    m_dim->setVisible(dimmed);
    if (dimmed) {
        m_dim->raise();
        // Focus moves only if it is inside this panel, so that it is not taken from another part
        // of the window.
        if (isAncestorOf(focusWidget()))
            m_dim->setFocus(Qt::OtherFocusReason);
    }
}

QWidget* SettingsPanelFrame::progressBody()
{
    auto* holder = new QWidget(this);
    auto* centre = new QVBoxLayout(holder);
    centre->addWidget(new SmallSpinner(m_time, 36, 3, colourAt(accentColour()), holder), 0,
                      Qt::AlignCenter);
    holder->setObjectName(QStringLiteral("settingsProgress"));
    return holder;
}

void SettingsPanelFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_dim->setGeometry(rect());
}

} // namespace zt
