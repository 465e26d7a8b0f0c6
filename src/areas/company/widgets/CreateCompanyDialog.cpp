/*
 * Collects the data of a new company in an overlay dialog and sends it off. The button and Enter
 * in a text field both lead to submitCreateCompany(), which checks the form, marks the dialog busy
 * and starts the request; the reply either closes the dialog with a toast or shows the error under
 * the fields. m_busy blocks a second submit and a dismissal while the request runs, and m_closed
 * makes closing final. The dialog deletes itself once closed.
 */
#include "areas/company/widgets/CreateCompanyDialog.h"

#include "app/async/Futures.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/company/CompanyCreation.h"
#include "areas/company/texts/CompanyCreationTexts.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/LabeledTextField.h"
#include "kit/components/Toast.h"
#include "kit/widgets/AppIcon.h"
#include "l10n/texts/CommonTexts.h"
#include "l10n/texts/ShellTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

namespace create_company_dialog {

constexpr int kButtonHeight = 44;

// One row for each text field. The order of the rows decides the order of m_fields, which form()
// reads by position.
struct FieldSpec
{
    const Text* label;
    // 0: no limit.
    int limit;
    // These steer an on-screen keyboard; they do not filter what a hardware keyboard types.
    Qt::InputMethodHints hints;
};

QComboBox* makeTaxRegimeBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setAccessibleName(CompanyCreationTexts::taxRegime());
    box->setFrame(false);
    box->setStyleSheet(
        QStringLiteral("QComboBox { background: transparent; color: white; border: none;"
                       " padding: 0; font-size: 15px; }"
                       "QComboBox:focus { color: %1; }"
                       "QComboBox:disabled { color: #6E6E73; }"
                       "QComboBox::drop-down { border: none; width: 24px; }"
                       "QComboBox::down-arrow { image: none; }"
                       "QComboBox QAbstractItemView { background: #19242E; color: white;"
                       " selection-background-color: #1A2C3E; outline: none; }")
            .arg(colourAt(accentColour()).name()));
    // Each item shows the regime's label and carries its code as item data, which the activated
    // handler reads back.
    for (const TaxRegime& regime : taxRegimes())
        box->addItem((*regime.label)(), QString::fromLatin1(regime.code));
    return box;
}

} // namespace create_company_dialog

// The caller does not own the returned dialog and must not keep a plain pointer past its closing,
// because closeDialog() schedules its deletion.
CreateCompanyDialog* CreateCompanyDialog::open(ProviderScope& scope, QWidget* context)
{
    QWidget* host = context ? context->window() : nullptr;
    if (!host)
        return nullptr;
    auto* dialog = new CreateCompanyDialog(scope, host);
    dialog->setFirstFocus(dialog->m_fields.first()->field());
    dialog->present();
    return dialog;
}

CreateCompanyDialog::CreateCompanyDialog(ProviderScope& scope, QWidget* host)
    : OverlayDialog(host, colourAt(palette::cardSurface),
                    {.maxWidth = kWidth, .sideMargin = 16, .verticalMargin = 16}),
      m_scope(scope)
{
    using namespace create_company_dialog;
    setObjectName(QStringLiteral("createCompanyDialog"));
    QWidget* card = this->card();
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 22, 24, 22);
    column->setSpacing(10);
    column->addWidget(makeLabel(ShellTexts::createCompany(), 20, QFont::DemiBold,
                                colourAt(palette::white), card));
    column->addSpacing(4);

    const QList<FieldSpec> specs{
        {&CompanyCreationTexts::name, kCompanyNameLimit, Qt::ImhNone},
        {&CompanyCreationTexts::binIin, kBinIinLimit, Qt::ImhDigitsOnly},
        {&CompanyCreationTexts::address, kCompanyAddressLimit, Qt::ImhNone},
        {&CompanyCreationTexts::phone, 0, Qt::ImhDialableCharactersOnly},
        {&CompanyCreationTexts::promoCode, 0, Qt::ImhNone}};
    for (const FieldSpec& spec : specs) {
        auto* field = new LabeledTextField((*spec.label)(), QString(), card);
        // A pasted text longer than the field takes is cut to it.
        field->field()->setMaxLength(spec.limit > 0 ? spec.limit : 32767);
        field->field()->setInputMethodHints(spec.hints);
        field->field()->setAccessibleName((*spec.label)());
        QObject::connect(field->field(), &QLineEdit::returnPressed, this,
                         [this] { submitCreateCompany(); });
        column->addWidget(field);
        m_fields.append(field);
    }

    auto* regimeGround = new Surface(card);
    regimeGround->setFill(QColor(0x0B, 0x0E, 0x13));
    regimeGround->setRadius(8);
    regimeGround->setFixedHeight(LabeledTextField::kHeight);
    auto* regimeColumn = new QVBoxLayout(regimeGround);
    regimeColumn->setContentsMargins(12, 7, 12, 7);
    regimeColumn->setSpacing(2);
    QLabel* regimeLabel = makeLabel(CompanyCreationTexts::taxRegime(), 12, QFont::Normal,
                                    colourAt(palette::secondaryText), regimeGround);
    regimeColumn->addWidget(regimeLabel);
    m_taxRegime = makeTaxRegimeBox(regimeGround);
    regimeLabel->setBuddy(m_taxRegime);
    regimeColumn->addWidget(m_taxRegime);
    // Focus given to the ground passes to the box, and a press beside the box's text opens its
    // list, so the whole panel acts as one field.
    regimeGround->setFocusProxy(m_taxRegime);
    regimeGround->setOnPress([this] { m_taxRegime->showPopup(); });
    // activated comes only from a choice by the user. Until then form() sends kDefaultTaxRegime,
    // the initial value of m_taxRegimeCode.
    QObject::connect(m_taxRegime, &QComboBox::activated, this, [this](int index) {
        // A choice of nothing leaves the regime the service assumes.
        m_taxRegimeCode = index >= 0 ? m_taxRegime->itemData(index).toString() : QString();
        if (m_taxRegimeCode.isEmpty())
            m_taxRegimeCode = kDefaultTaxRegime;
    });
    column->addWidget(regimeGround);

    m_error = makeLabel(QString(), 12, QFont::Normal, colourAt(palette::accentRed), card);
    m_error->setObjectName(QStringLiteral("createCompanyError"));
    m_error->setWordWrap(true);
    // Hidden and not merely empty: error() goes by the hidden state, and a hidden label takes no
    // room in the column.
    m_error->hide();
    column->addWidget(m_error);

    column->addSpacing(6);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_cancel = new DialogActionButton(
        CommonTexts::cancel(), [this] { dismiss(); }, false, card);
    m_create = new DialogActionButton(
        CompanyCreationTexts::create(), [this] { submitCreateCompany(); }, true, card);
    for (DialogActionButton* button : {m_cancel, m_create}) {
        button->setFixedHeight(kButtonHeight);
        buttons->addWidget(button, 1);
    }
    column->addLayout(buttons);
    setDefaultButton(m_create);
    fitToHost();
}

// The indexes follow the rows of specs in the constructor. Moving a row there without changing
// this method would put a value under the wrong name.
CompanyCreationForm CreateCompanyDialog::form() const
{
    return {.name = m_fields[0]->text(),
            .binIin = m_fields[1]->text(),
            .address = m_fields[2]->text(),
            .phone = m_fields[3]->text(),
            .promoCode = m_fields[4]->text(),
            .taxRegime = m_taxRegimeCode};
}

std::optional<QString> CreateCompanyDialog::error() const
{
    // isHidden() asks about the label alone. isVisible() would also be false while the dialog
    // around it is not shown, and an error that is set would be missed.
    if (m_error->isHidden())
        return std::nullopt;
    return m_error->text();
}

void CreateCompanyDialog::submitCreateCompany()
{
    // Enter in a field gets here even while the button is busy, so this check is what stops a
    // second request for the same company.
    if (m_busy || m_closed)
        return;
    const CompanyCreationForm typed = form();
    if (!typed.isCreateFormValid()) {
        showError(CompanyCreationTexts::fillRequired());
        return;
    }
    setBusy(true);
    showError(std::nullopt);
    // The toast has to outlast the dialog, so it goes to the parent widget. That widget may be
    // destroyed while the request runs, and the QPointer then turns null instead of dangling.
    const QPointer<QWidget> host = parentWidget();
    TimeSource* time = &m_scope.read(timeSourceProvider);
    // The reply is tied to this dialog by guarded(). OwnerGone is swallowed at the end of the
    // chain, as there is then no dialog left to report to.
    createCompanyAndSwitch(m_scope, typed.newCompany())
        .then(guarded(this,
                      [this, host, time](const CompanyCreationOutcome& outcome) {
                          // A closed dialog lives on until its deferred deletion; a reply in that
                          // gap must change nothing.
                          if (m_closed)
                              return;
                          setBusy(false);
                          using Kind = CompanyCreationOutcome::Kind;
                          switch (outcome.kind) {
                          case Kind::madeActive:
                              closeDialog();
                              showToast(host, CompanyCreationTexts::createdAndActive(), *time);
                              return;
                          case Kind::createdNotActive:
                              closeDialog();
                              showToast(host, CompanyCreationTexts::createdNotActive(), *time);
                              return;
                          // The one outcome that keeps the dialog open. The buttons already work
                          // again, so the user can correct the fields and send once more.
                          case Kind::refused:
                              showError(outcome.errorText);
                              return;
                          }
                      }))
        .onFailed([](const OwnerGone&) {});
}

void CreateCompanyDialog::setBusy(bool busy)
{
    // submitCreateCompany() and dismiss() test this flag; the state of the buttons only shows it.
    m_busy = busy;
    m_create->showBusy(busy, m_scope.read(timeSourceProvider));
    m_cancel->setPressable(!busy);
    m_cancel->setEnabled(!busy);
}

// No text hides the label. The card is fitted again either way, because showing, hiding or
// wrapping the message changes its height.
void CreateCompanyDialog::showError(const std::optional<QString>& text)
{
    m_error->setText(text.value_or(QString()));
    m_error->setVisible(text.has_value());
    fitToHost();
}

void CreateCompanyDialog::dismiss()
{
    // Escape and a click beside the card leave no creation running unseen.
    if (m_busy)
        return;
    closeDialog();
}

// May be called again without effect. The dialog vanishes at once but is deleted later, since the
// call can come from a press of its own button, and deleting it there would destroy the button
// while its handler still runs.
void CreateCompanyDialog::closeDialog()
{
    if (m_closed)
        return;
    m_closed = true;
    hide();
    deleteLater();
}

} // namespace zt
