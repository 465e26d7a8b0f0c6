/*
 * Asks for a yes or no over the host window and reports the answer through a callback. open()
 * finds the host, builds the dialog and presents it; the two buttons and dismiss() all end in
 * answer(), which lets only the first answer through, hides the dialog and then calls back. The
 * answer has three states, true, false and none, which confirmSendAlarm() reduces to two.
 */
#include "kit/components/SendAlarmConfirmDialog.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/components/TooltipIconButton.h"
#include "l10n/texts/CommonTexts.h"
#include "l10n/texts/ObjectTexts.h"

#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

namespace zt {

namespace send_alarm_dialog {

constexpr int kOuterCircle = 148;
constexpr int kInnerCircle = 84;

// The warning sign: a dark disc holding a red ring with "!" in it.
class WarningSign : public QWidget
{
public:
    // The fixed square size is what makes the ellipse drawn over rect() a circle.
    explicit WarningSign(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(kOuterCircle, kOuterCircle);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colourAt(palette::buttonSurface));
        painter.drawEllipse(rect());
        // The ring is inset by half its 2 px pen at each edge: it starts at (148 - 84) / 2 + 1 =
        // 33 and is 82 wide, so the stroke's outer edge measures 84 across.
        const QRectF ring(QPointF((kOuterCircle - kInnerCircle) / 2.0 + 1,
                                  (kOuterCircle - kInnerCircle) / 2.0 + 1),
                          QSizeF(kInnerCircle - 2, kInnerCircle - 2));
        painter.setPen(QPen(colourAt(palette::accentRed), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ring);
        QFont font = this->font();
        font.setPixelSize(40);
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        painter.drawText(ring, Qt::AlignCenter, QStringLiteral("!"));
    }
};

} // namespace send_alarm_dialog

// Without an anchor, done runs before this returns null, so a caller must be ready for the answer
// before it has the result of the call.
SendAlarmConfirmDialog* SendAlarmConfirmDialog::open(QWidget* anchor,
                                                     std::function<void(std::optional<bool>)> done)
{
    QWidget* host = anchor ? anchor->window() : nullptr;
    if (!host) {
        if (done)
            done(std::nullopt);
        return nullptr;
    }
    auto* dialog = new SendAlarmConfirmDialog(host, std::move(done));
    dialog->present();
    return dialog;
}

SendAlarmConfirmDialog::SendAlarmConfirmDialog(QWidget* host,
                                               std::function<void(std::optional<bool>)> done)
    : OverlayDialog(host, colourAt(palette::dialogSurface),
                    {.maxWidth = kMaxWidth, .sideMargin = 16, .verticalMargin = 16}),
      m_done(std::move(done))
{
    setObjectName(QStringLiteral("sendAlarmConfirmDialog"));
    auto* column = new QVBoxLayout(card());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(16, 10, 10, 10);
    bar->addStretch(1);
    // Closing here is an explicit false, unlike dismiss(), which gives no answer.
    m_close = new TooltipIconButton(
        AppIconData{QStringLiteral("closeCircle")}, CommonTexts::close(), [this] { answer(false); },
        card());
    m_close->setObjectName(QStringLiteral("sendAlarmClose"));
    m_close->setIconSize(24);
    m_close->setKeyboardFocusRing(m_close->iconColour());
    bar->addWidget(m_close);
    column->addLayout(bar);
    auto* divider = new QFrame(card());
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: #1A2C3E;"));
    column->addWidget(divider);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(24, 28, 24, 24);
    body->setSpacing(12);
    body->addWidget(new send_alarm_dialog::WarningSign(card()), 0, Qt::AlignHCenter);
    body->addSpacing(8);
    QLabel* question = makeLabel(ObjectTexts::sendAlarmQuestion(), 22, QFont::Normal,
                                 colourAt(palette::white), card());
    question->setObjectName(QStringLiteral("sendAlarmQuestion"));
    question->setAlignment(Qt::AlignCenter);
    question->setWordWrap(true);
    body->addWidget(question);
    QLabel* warning = makeLabel(ObjectTexts::sendAlarmWarning(), 16, QFont::Normal,
                                colourAt(palette::secondaryText), card());
    warning->setAlignment(Qt::AlignCenter);
    warning->setWordWrap(true);
    body->addWidget(warning);
    body->addSpacing(16);
    m_send = new DialogActionButton(
        ObjectTexts::sendAlarm(), [this] { answer(true); }, true, card());
    m_send->setObjectName(QStringLiteral("sendAlarmButton"));
    m_send->setFixedHeight(kButtonHeight);
    // Danger stays red whatever the accent is.
    m_send->setFill(colourAt(palette::accentRed));
    // The label is looked up among the button's children, and the restyling is skipped if there is
    // none.
    if (auto* label = m_send->findChild<QLabel*>()) {
        QFont font = label->font();
        font.setPixelSize(17);
        font.setWeight(QFont::DemiBold);
        label->setFont(font);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, colourAt(palette::white));
        label->setPalette(colours);
    }
    body->addWidget(m_send);
    column->addLayout(body);

    // Enter presses this button when the dialog comes up, so the harmless answer has to be the
    // default one.
    setDefaultButton(m_close);
    // Comes last because the card's height follows from the content laid out above.
    fitToHost();
}

void SendAlarmConfirmDialog::dismiss()
{
    answer(std::nullopt);
}

// The one way out for both buttons and dismiss().
void SendAlarmConfirmDialog::answer(std::optional<bool> confirmed)
{
    if (m_answered)
        return;
    // Set before anything else happens, so that a second call made while hiding or from within
    // m_done returns at once.
    m_answered = true;
    hide();
    // Deletion waits for the event loop, since the call can come from one of the dialog's own
    // buttons, whose handler is still running; m_done can still be used below.
    deleteLater();
    if (m_done)
        m_done(confirmed);
}

// A missing answer becomes false: Escape gives nullopt and so false, while the send button gives
// true and stays true.
SendAlarmConfirmDialog* confirmSendAlarm(QWidget* context, std::function<void(bool)> onAnswer)
{
    return SendAlarmConfirmDialog::open(context,
                                        [onAnswer = std::move(onAnswer)](std::optional<bool> a) {
                                            if (onAnswer)
                                                onAnswer(a.value_or(false));
                                        });
}

} // namespace zt
