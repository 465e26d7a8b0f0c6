/*
 * Asks for one object number and a switch value, and turns them into a single AccessGrant answer.
 * The constructor lays out the card, open() places the keyboard and shows it, and submit() reads
 * both inputs at the moment of answering. The grant button and Enter in the number field both go
 * through submit(), while the cancel button goes through dismiss(). An empty number is answered
 * like any other, so the caller has to check for it.
 */
#include "areas/company/widgets/readonly/GrantObjectAccessDialog.h"

#include "areas/company/texts/ReadonlyAccessTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/Surface.h"
#include "kit/components/ToggleSwitch.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

// The card may be 420 + 48 = 468 wide: the extra 48 is the 24 margin on the left and right of the
// column, which leaves kContentWidth for the content. The std::nullopt is the answer that stands
// for no grant.
GrantObjectAccessDialog::GrantObjectAccessDialog(QWidget* host)
    : OverlayQuestion(host, colourAt(palette::cardSurface),
                      {.maxWidth = kContentWidth + 48, .sideMargin = 24, .verticalMargin = 24},
                      std::nullopt)
{
    setObjectName(QStringLiteral("grantObjectAccessDialog"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    QLabel* title = makeLabel(ReadonlyAccessTexts::grantTitle(), 20, QFont::DemiBold,
                              colourAt(palette::white), card);
    title->setWordWrap(true);
    column->addWidget(title);

    m_number = new LabeledTextField(ReadonlyAccessTexts::numberLabel(), QString(), card);
    m_number->setObjectName(QStringLiteral("grantObjectNumberField"));
    m_number->field()->setPlaceholderText(ReadonlyAccessTexts::numberHint());
    QObject::connect(m_number->field(), &QLineEdit::returnPressed, this, [this] { submit(); });
    column->addWidget(m_number);

    auto* switchLine = new QHBoxLayout;
    switchLine->setSpacing(12);
    auto* switchTexts = new QVBoxLayout;
    switchTexts->setSpacing(4);
    switchTexts->addWidget(makeLabel(ReadonlyAccessTexts::handlingTitle(), 15, QFont::Medium,
                                     colourAt(palette::white), card));
    QLabel* subtitle = makeLabel(ReadonlyAccessTexts::handlingSubtitle(), 13, QFont::Normal,
                                 colourAt(palette::secondaryText), card);
    subtitle->setWordWrap(true);
    switchTexts->addWidget(subtitle);
    // The stretch gives the texts all the width the switch leaves, so the subtitle wraps instead
    // of pushing the switch out.
    switchLine->addLayout(switchTexts, 1);
    m_handling = new ToggleSwitch(false, colourAt(accentColour()), 1.0, card);
    m_handling->setObjectName(QStringLiteral("grantObjectHandlingSwitch"));
    switchLine->addWidget(m_handling, 0, Qt::AlignVCenter);
    column->addLayout(switchLine);

    QLabel* note = makeLabel(ReadonlyAccessTexts::grantNote(), 13, QFont::Normal,
                             colourAt(palette::secondaryText), card);
    note->setWordWrap(true);
    column->addWidget(note);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { dismiss(); }, false, card);
    m_cancel->setFixedHeight(44);
    m_grant = new DialogActionButton(
        ReadonlyAccessTexts::grant(), [this] { submit(); }, true, card);
    m_grant->setFixedHeight(44);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_grant);
    column->addLayout(buttons);
    setDefaultButton(m_grant);
    fitToHost();
}

void GrantObjectAccessDialog::open()
{
    // The first focus is named before present(), so that it is known when the card comes up.
    setFirstFocus(m_number->field());
    present();
}

void GrantObjectAccessDialog::submit()
{
    // A number pasted over several lines is sent as one line; the service judges the rest.
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    QString number = m_number->field()->text();
    // A run of breaks becomes one blank, and the ends are trimmed afterwards: "12\r\n34\n" turns
    // into "12 34 " and is answered as "12 34".
    number.replace(lineBreaks, QStringLiteral(" "));
    choose(AccessGrant{number.trimmed(), m_handling->isChecked()});
}

} // namespace zt
