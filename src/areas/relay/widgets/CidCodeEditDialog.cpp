/*
 * Builds the overlay card for one code's rule and keeps its fields, hint and save button in step
 * with a CidCodeForm. Each edit of a code or of the restore choice is written into the form, and
 * refresh() then paints the form's verdict back. The form alone decides what is valid and what is
 * answered; the widgets only feed it. Callers go through open(), which adds the focus handling
 * around the answer.
 */
#include "areas/relay/widgets/CidCodeEditDialog.h"

#include "kit/components/DarkScrollBar.h"

#include "areas/relay/texts/EventCodeRuleTexts.h"
#include "areas/relay/widgets/RestoreChoice.h"
#include "areas/relay/widgets/RowText.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/components/ToggleSwitch.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>

#include <algorithm>

namespace zt {

namespace {

QLabel* cidFieldCaption(const QString& text, QWidget* parent)
{
    return makeLabel(text, 12, QFont::Medium, colourAt(palette::secondaryText), parent);
}

// The length limit also holds for the opening text: with a limit of 128, a stored code of 130
// characters opens with its first 128.
QLineEdit* cidDialogField(const QString& objectName, const QString& text, const QString& hint,
                          int maxLength, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setMaxLength(maxLength);
    field->setText(text);
    field->setPlaceholderText(hint);
    field->setFixedHeight(44);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: #19242E; color: white; "
                                        "border: 1px solid #1A2C3E; border-radius: 8px; "
                                        "padding: 0 12px; font-size: 15px; }"));
    return field;
}

constexpr int kScrollBarWidth = 8;

// A scroll area as tall as its whole body, so that the card asks for all of it and scrolls only
// where the window cuts it.
class CidBodyScroll : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    // Falls back to the base hint until setWidget() has given the area a body. With a body the
    // width is 380 + 2 * 24 = 428 and the height is measured at 428 - 8 = 420, where wrapped
    // labels may need more lines.
    QSize sizeHint() const override
    {
        QWidget* body = widget();
        if (!body)
            return QScrollArea::sizeHint();
        const int width = CidCodeEditDialog::kContentWidth + 2 * CidCodeEditDialog::kPadding;
        // Measured beside a scroll bar, so that the body fits whole whether one shows or not.
        const int measured = width - kScrollBarWidth;
        const int height =
            body->hasHeightForWidth() ? body->heightForWidth(measured) : body->sizeHint().height();
        return {width, height + 2};
    }
    // Layouts then take the height from sizeHint() and do not ask for one per width.
    bool hasHeightForWidth() const override { return false; }
};

} // namespace

// Without a window the answer is given before this returns, so a caller must have its state ready
// before the call.
CidCodeEditDialog* CidCodeEditDialog::open(QWidget* anchor, const CidCodeEditInput& input,
                                           Done done)
{
    QWidget* host = anchor ? anchor->window() : nullptr;
    if (!host) {
        if (done)
            done(std::nullopt);
        return nullptr;
    }
    // Noted before the dialog exists, since the dialog takes the keyboard. The QPointer turns null
    // if that control is deleted while the dialog is open.
    const QPointer<QWidget> before = host->focusWidget();
    auto* dialog = new CidCodeEditDialog(host, input);
    dialog->answer().then([before, done](std::optional<CidCodeEditResult> result) {
        // The keyboard goes back to the control that opened the dialog before the answer
        // changes anything, so that it stays with that control's code.
        if (before && before->isVisible() && before->isEnabled())
            before->setFocus(Qt::OtherFocusReason);
        if (done)
            done(result);
    });
    dialog->present();
    // The event code comes first where it can be edited; otherwise m_eventCode is null and the
    // Contact ID field gets the keyboard.
    QLineEdit* first = dialog->m_eventCode ? dialog->m_eventCode : dialog->m_cid;
    first->setFocus(Qt::PopupFocusReason);
    return dialog;
}

CidCodeEditDialog::CidCodeEditDialog(QWidget* host, const CidCodeEditInput& input)
    : OverlayQuestion(
          host, colourAt(palette::cardSurface),
          {.maxWidth = kContentWidth + 2 * kPadding, .sideMargin = 16, .verticalMargin = 16},
          std::nullopt),
      m_form(CidCodeForm::openedWith(input))
{
    setObjectName(QStringLiteral("cidCodeEditDialog"));
    auto* column = new QVBoxLayout(card());
    column->setContentsMargins(0, kPadding, 0, kPadding);
    column->setSpacing(16);

    // One line, so that the card's height is the plain sum of its parts; a long code is cut
    // with its whole text in the tooltip.
    QFont titleFont;
    titleFont.setPixelSize(18);
    titleFont.setWeight(QFont::DemiBold);
    m_title = new RowText(titleFont, colourAt(palette::white), 1, card());
    m_title->setText(input.dialogTitle());
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(kPadding, 0, kPadding, 0);
    titleRow->addWidget(m_title);
    column->addLayout(titleRow);

    // Has no parent until setWidget() below takes ownership of it.
    auto* body = new QWidget;
    auto* fields = new QVBoxLayout(body);
    fields->setContentsMargins(kPadding, 0, kPadding, 0);
    fields->setSpacing(8);
    // Without this field m_eventCode stays null, and the form keeps the event code it was opened
    // with.
    if (input.eventCodeFieldShown) {
        fields->addWidget(cidFieldCaption(EventCodeRuleTexts::eventCodeLabel(), body));
        m_eventCode =
            cidDialogField(QStringLiteral("eventCodeField"), m_form.eventCodeText,
                           EventCodeRuleTexts::eventCodeHint(), kMaxEventCodeLength, body);
        // Connected after the field has its opening text: refresh() uses m_hint and m_save, which
        // are created further down, so it must not run before the constructor has made them.
        QObject::connect(m_eventCode, &QLineEdit::textChanged, this, [this](const QString& text) {
            m_form.eventCodeText = text;
            refresh();
        });
        QObject::connect(m_eventCode, &QLineEdit::returnPressed, this, [this] { save(); });
        fields->addWidget(m_eventCode);
        fields->addSpacing(4);
    }
    fields->addWidget(cidFieldCaption(EventCodeRuleTexts::cidCodeLabel(), body));
    m_cid = cidDialogField(QStringLiteral("cidCodeField"), m_form.cidText,
                           EventCodeRuleTexts::cidCodeHint(), kMaxCidLength, body);
    // Only a hint to on-screen keyboards. Letters can still be typed or pasted, and the form has
    // to judge them.
    m_cid->setInputMethodHints(Qt::ImhDigitsOnly);
    QObject::connect(m_cid, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_form.cidText = text;
        refresh();
    });
    QObject::connect(m_cid, &QLineEdit::returnPressed, this, [this] { save(); });
    fields->addWidget(m_cid);
    m_hint = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::secondaryText), body);
    m_hint->setObjectName(QStringLiteral("cidHint"));
    m_hint->setWordWrap(true);
    // Room for the longest warning, so that the card does not jump as the code is typed.
    m_hint->setMinimumHeight(2 * m_hint->fontMetrics().lineSpacing());
    fields->addWidget(m_hint);

    fields->addSpacing(6);
    // The form is updated before refresh(), which reads the hint and the validity from it.
    m_restore = new RestoreChoice(
        m_form.restore,
        [this](bool restore) {
            m_form.restore = restore;
            refresh();
        },
        body);
    fields->addWidget(m_restore);

    fields->addSpacing(6);
    auto* forwardRow = new QHBoxLayout;
    QLabel* forwardLabel = makeLabel(EventCodeRuleTexts::forwardToConsole(), 14, QFont::Normal,
                                     colourAt(palette::white), body);
    forwardLabel->setWordWrap(true);
    // Lets the label shrink and wrap on a narrow card instead of pushing the switch out of the
    // row.
    forwardLabel->setMinimumWidth(0);
    forwardRow->addWidget(forwardLabel, 1);
    m_forward = new ToggleSwitch(m_form.forward, colourAt(accentColour()), 1.0, body);
    m_forward->setObjectName(QStringLiteral("forwardSwitch"));
    m_forward->setAccessibleName(EventCodeRuleTexts::forwardToConsole());
    // Stored without refresh(), so the hint and the save button stay as the last edit left them.
    m_forward->setOnToggled([this](bool on) { m_form.forward = on; });
    forwardRow->addWidget(m_forward, 0, Qt::AlignVCenter);
    fields->addLayout(forwardRow);

    m_scroll = new CidBodyScroll(card());
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }") +
                            darkScrollBarStyle());
    m_scroll->setWidget(body);
    // Must follow setWidget(), which turns automatic background filling on for its widget; set
    // earlier, this would be undone and the body would cover the card's colour.
    body->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    // Only the scroll area stretches, so a low window shortens the body while the title and the
    // buttons stay in view.
    column->addWidget(m_scroll, 1);

    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(kPadding, 0, kPadding, 0);
    actions->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { choose(std::nullopt); }, false, card());
    m_save = new DialogActionButton(
        CommonTexts::save(), [this] { save(); }, true, card());
    actions->addWidget(m_cancel, 1);
    actions->addWidget(m_save, 1);
    column->addLayout(actions);
    setDefaultButton(m_save);

    // Sets the hint and the save button for the opening values. The dialog is not visible yet, so
    // refresh() skips its own fitToHost() and the card is fitted here.
    refresh();
    fitToHost();
}

// Return in either field comes here without passing the save button, so the form is asked again.
// Without a valid result nothing is answered and the dialog stays open.
void CidCodeEditDialog::save()
{
    if (const std::optional<CidCodeEditResult> result = m_form.result())
        choose(result);
}

// Carries the form's state to the hint and the save button; it never writes to the form. Call it
// after every change that can alter the hint or the validity.
void CidCodeEditDialog::refresh()
{
    const CidCodeHint hint = m_form.hint();
    m_hint->setText(hint.text);
    QPalette palette = m_hint->palette();
    // The local variable does not hide the namespace here: before a double colon C++ looks only
    // for namespaces and types. Only a known code is grey; every other kind of hint is amber.
    palette.setColor(QPalette::WindowText,
                     colourAt(hint.kind == CidCodeHintKind::known ? palette::secondaryText
                                                                  : palette::warningAmber));
    m_hint->setPalette(palette);
    const bool valid = m_form.isValid();
    m_save->setPressable(valid);
    m_save->setEnabled(valid);
    // A warning of more lines than room was kept for makes the card taller.
    if (isVisible())
        fitToHost();
}

} // namespace zt
