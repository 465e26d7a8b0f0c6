/*
 * Lays a veil over a host widget with a card in its middle and holds the keyboard there.
 * fitToHost() works out the geometry, and the event filter calls it again whenever the host is
 * resized. present() notes which widget had the keyboard before it takes it, and hideEvent() gives
 * it back. Escape and a press beside the card end in dismiss(), Enter in the default button.
 */
#include "kit/components/OverlayDialog.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace zt {

OverlayDialog::OverlayDialog(QWidget* host, const QColor& cardFill, OverlayCardFit fit)
    : QWidget(host), m_fit(fit), m_veil(colourAt(palette::dialogScrim))
{
    // Lets the dialog itself hold the keyboard when no control can, so that Escape still arrives.
    setFocusPolicy(Qt::StrongFocus);
    auto* card = new Surface(this);
    card->setFill(cardFill);
    card->setRadius(12);
    m_card = card;
    // The host must not be null. Qt removes the filter by itself when the dialog is destroyed.
    host->installEventFilter(this);
}

void OverlayDialog::fitToHost()
{
    QWidget* host = parentWidget();
    setGeometry(host->rect());
    // With side margins of 24, a host 300 wide leaves 252 for the card; one only 40 wide gives 0
    // instead of -8.
    const int width = std::min(m_fit.maxWidth, std::max(0, host->width() - 2 * m_fit.sideMargin));
    // Not positive when the card's height does not depend on its width; the size hint decides
    // then.
    const int fitted = m_card->heightForWidth(width);
    int height = fitted > 0 ? fitted : m_card->sizeHint().height();
    if (m_fit.verticalMargin)
        height = std::min(height, std::max(0, host->height() - 2 * *m_fit.verticalMargin));
    m_card->setGeometry((host->width() - width) / 2, (host->height() - height) / 2, width, height);
}

void OverlayDialog::setVeil(const QColor& veil)
{
    m_veil = veil;
    update();
}

void OverlayDialog::present()
{
    // A widget inside the dialog is not noted, so calling present() again keeps the one from
    // before the dialog.
    QWidget* before = QApplication::focusWidget();
    if (before && before != this && !isAncestorOf(before))
        m_focusBefore = before;
    show();
    raise();
    // A disabled control cannot take the keyboard, which would then stay under the veil.
    const auto takesKeys = [this](QWidget* control) {
        return control && isAncestorOf(control) && control->isVisibleTo(this) &&
               control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
    };
    // The first control goes before the default button, and the dialog itself comes last.
    if (takesKeys(m_first))
        m_first->setFocus(Qt::PopupFocusReason);
    else if (takesKeys(m_default))
        m_default->setFocus(Qt::PopupFocusReason);
    else
        setFocus(Qt::PopupFocusReason);
}

bool OverlayDialog::focusNextPrevChild(bool next)
{
    // The host's own controls lie under the veil: the keyboard stays on the card.
    QList<QWidget*> stops;
    // The focus chain is a ring through the whole window, so the walk ends when it is back at the
    // dialog.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) &&
            w->isEnabled())
            stops.append(w);
    }
    // Reports the key as handled even so; otherwise Tab would move on to the host's controls.
    if (stops.isEmpty())
        return true;
    const qsizetype at = stops.indexOf(window()->focusWidget());
    const qsizetype count = stops.size();
    // Wraps round at both ends: with 3 stops, forwards from 2 gives 3 % 3 = 0 and backwards from 0
    // gives 2 % 3 = 2. With the keyboard on none of them, it starts at the first or the last.
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool OverlayDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitToHost();
    return QWidget::eventFilter(watched, event);
}

void OverlayDialog::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Left alone, the keyboard would go on to whatever follows the dialog in the focus chain,
    // or nowhere at all.
    QWidget* focused = QApplication::focusWidget();
    // The keyboard is already somewhere else, and taking it back from there would be wrong.
    if (!focused || (focused != this && !isAncestorOf(focused)))
        return;
    // The widget noted may be hidden or disabled by now; the host takes the keyboard then.
    if (m_focusBefore && m_focusBefore->isVisible() && m_focusBefore->isEnabled())
        m_focusBefore->setFocus(Qt::PopupFocusReason);
    else if (parentWidget())
        parentWidget()->setFocus(Qt::PopupFocusReason);
}

void OverlayDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_veil);
}

void OverlayDialog::mousePressEvent(QMouseEvent* event)
{
    // The base class is not called, as it would ignore the press and so pass it on to the host
    // under the veil.
    if (!m_card->geometry().contains(event->position().toPoint()))
        dismiss();
}

void OverlayDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    // Only reaches the dialog while no button has the keyboard: a focused button presses itself.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_default) {
        m_default->press();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zt
