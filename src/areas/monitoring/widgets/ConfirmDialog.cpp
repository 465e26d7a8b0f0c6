#include "areas/monitoring/widgets/ConfirmDialog.h"

#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "l10n/texts/CommonTexts.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace zt {

namespace {
constexpr int kCardWidth = 420;
constexpr int kMargin = 24;
} // namespace

QFuture<bool> ConfirmDialog::ask(QWidget* context, const QString& question)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return QtFuture::makeReadyFuture(false);
    auto* dialog = new ConfirmDialog(host, question);
    QFuture<bool> answer = dialog->answer();
    dialog->show();
    dialog->raise();
    dialog->setFocus(Qt::PopupFocusReason);
    return answer;
}

ConfirmDialog::ConfirmDialog(QWidget* host, const QString& question) : QWidget(host)
{
    setObjectName(QStringLiteral("confirmDialog"));
    setFocusPolicy(Qt::StrongFocus);
    m_promise.start();

    auto* card = new Surface(this);
    card->setFill(colourAt(palette::cardSurface));
    card->setRadius(12);
    m_card = card;
    auto* title = makeLabel(question, 18, QFont::Medium, colourAt(palette::white), card);
    title->setObjectName(QStringLiteral("confirmQuestion"));
    title->setWordWrap(true);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(false); }, false, card);
    m_yes = new DialogActionButton(
        CommonTexts::yes(), [this] { choose(true); }, true, card);

    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(24);
    column->addWidget(title);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    actions->addWidget(m_cancel);
    actions->addWidget(m_yes);
    column->addLayout(actions);

    host->installEventFilter(this);
    fitToHost();
}

ConfirmDialog::~ConfirmDialog()
{
    if (!m_chosen) {
        m_promise.addResult(false);
        m_promise.finish();
    }
}

QString ConfirmDialog::question() const
{
    auto* title = m_card->findChild<QLabel*>(QStringLiteral("confirmQuestion"));
    return title ? title->text() : QString();
}

void ConfirmDialog::choose(bool yes)
{
    if (m_chosen)
        return;
    m_chosen = true;
    hide();
    deleteLater();
    m_promise.addResult(yes);
    m_promise.finish();
}

void ConfirmDialog::fitToHost()
{
    QWidget* host = parentWidget();
    setGeometry(host->rect());
    const int width = std::min(kCardWidth, std::max(0, host->width() - 2 * kMargin));
    const int height =
        m_card->hasHeightForWidth() ? m_card->heightForWidth(width) : m_card->sizeHint().height();
    m_card->setGeometry((host->width() - width) / 2, (host->height() - height) / 2, width, height);
}

bool ConfirmDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitToHost();
    return QWidget::eventFilter(watched, event);
}

void ConfirmDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colourAt(palette::dialogScrim));
}

void ConfirmDialog::mousePressEvent(QMouseEvent* event)
{
    if (!m_card->geometry().contains(event->position().toPoint()))
        choose(false);
}

void ConfirmDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        choose(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zt
