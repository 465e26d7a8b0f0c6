#include "console/widgets/CloseAppDialog.h"

#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "l10n/texts/AuthTexts.h"
#include "l10n/texts/ShellTexts.h"

#include <QtCore/QPropertyAnimation>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace zt {

namespace {
constexpr int kMaxWidth = 620;
constexpr int kSideMargin = 24;
constexpr int kVerticalMargin = 32;
} // namespace

QFuture<CloseAppChoice> CloseAppDialog::ask(QWidget* host)
{
    auto* dialog = new CloseAppDialog(host);
    QFuture<CloseAppChoice> answer = dialog->choice();
    dialog->show();
    dialog->raise();
    dialog->setFocus(Qt::PopupFocusReason);
    return answer;
}

CloseAppDialog::CloseAppDialog(QWidget* host) : QWidget(host)
{
    setObjectName(QStringLiteral("closeAppDialog"));
    setFocusPolicy(Qt::StrongFocus);
    m_promise.start();

    auto* card = new Surface(this);
    card->setObjectName(QStringLiteral("closeAppCard"));
    card->setFill(colourAt(palette::dialogSurface));
    card->setRadius(12);
    m_card = card;

    auto* question =
        makeLabel(AuthTexts::exitQuestion(), 24, QFont::Medium, colourAt(palette::white), card);
    question->setObjectName(QStringLiteral("closeQuestion"));
    auto* note = makeLabel(ShellTexts::trayNote(), 16, QFont::Normal,
                           colourAt(palette::secondaryText), card);
    note->setObjectName(QStringLiteral("closeTrayNote"));
    for (QLabel* label : {question, note}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(32, 40, 32, 32);
    layout->setSpacing(0);
    layout->addWidget(question);
    layout->addSpacing(12);
    layout->addWidget(note);
    layout->addSpacing(32);
    layout->addWidget(new DialogActionButton(
        ShellTexts::quitApplication(), [this] { choose(CloseAppChoice::exit); }, true, card));
    layout->addSpacing(12);
    layout->addWidget(new DialogActionButton(
        ShellTexts::minimizeToTray(), [this] { choose(CloseAppChoice::minimize); }, false, card));
    layout->addSpacing(12);
    layout->addWidget(new DialogActionButton(
        AuthTexts::cancelExit(), [this] { choose(CloseAppChoice::cancel); }, false, card));

    host->installEventFilter(this);
    fitToHost();

    auto* fade = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(fade);
    auto* enter = new QPropertyAnimation(fade, "opacity", this);
    enter->setDuration(100);
    enter->setStartValue(0.0);
    enter->setEndValue(1.0);
    connect(enter, &QPropertyAnimation::finished, this, [this] { setGraphicsEffect(nullptr); });
    enter->start(QAbstractAnimation::DeleteWhenStopped);
}

CloseAppDialog::~CloseAppDialog()
{
    // Gone without an answer (the shell was disposed): the waiter sees a cancel.
    if (!m_chosen) {
        m_promise.addResult(CloseAppChoice::cancel);
        m_promise.finish();
    }
}

void CloseAppDialog::choose(CloseAppChoice choice)
{
    if (m_chosen)
        return;
    m_chosen = true;
    hide();
    deleteLater();
    m_promise.addResult(choice);
    m_promise.finish();
}

void CloseAppDialog::fitToHost()
{
    QWidget* host = parentWidget();
    setGeometry(host->rect());
    const int width = std::min(kMaxWidth, std::max(0, host->width() - 2 * kSideMargin));
    const int height = std::min(m_card->heightForWidth(width) > 0 ? m_card->heightForWidth(width)
                                                                  : m_card->sizeHint().height(),
                                std::max(0, host->height() - 2 * kVerticalMargin));
    m_card->setGeometry((host->width() - width) / 2, (host->height() - height) / 2, width, height);
}

bool CloseAppDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitToHost();
    return QWidget::eventFilter(watched, event);
}

void CloseAppDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colourAt(palette::dialogScrim));
}

void CloseAppDialog::mousePressEvent(QMouseEvent* event)
{
    if (!m_card->geometry().contains(event->position().toPoint()))
        choose(CloseAppChoice::cancel);
}

void CloseAppDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        choose(CloseAppChoice::cancel);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace zt
