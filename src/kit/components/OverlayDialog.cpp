#include "kit/components/OverlayDialog.h"

#include "base/Palette.h"
#include "kit/components/Surface.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>

#include <algorithm>

namespace zt {

OverlayDialog::OverlayDialog(QWidget* host, const QColor& cardFill, OverlayCardFit fit)
    : QWidget(host), m_fit(fit)
{
    setFocusPolicy(Qt::StrongFocus);
    auto* card = new Surface(this);
    card->setFill(cardFill);
    card->setRadius(12);
    m_card = card;
    host->installEventFilter(this);
}

void OverlayDialog::fitToHost()
{
    QWidget* host = parentWidget();
    setGeometry(host->rect());
    const int width = std::min(m_fit.maxWidth, std::max(0, host->width() - 2 * m_fit.sideMargin));
    const int fitted = m_card->heightForWidth(width);
    int height = fitted > 0 ? fitted : m_card->sizeHint().height();
    if (m_fit.verticalMargin)
        height = std::min(height, std::max(0, host->height() - 2 * *m_fit.verticalMargin));
    m_card->setGeometry((host->width() - width) / 2, (host->height() - height) / 2, width, height);
}

void OverlayDialog::present()
{
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
}

bool OverlayDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitToHost();
    return QWidget::eventFilter(watched, event);
}

void OverlayDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colourAt(palette::dialogScrim));
}

void OverlayDialog::mousePressEvent(QMouseEvent* event)
{
    if (!m_card->geometry().contains(event->position().toPoint()))
        dismiss();
}

void OverlayDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zt
