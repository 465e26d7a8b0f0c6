#pragma once

#include "app/state/ProviderScope.h"
#include "areas/company/CompanyCreationForm.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QList>

#include <optional>

class QComboBox;
class QLabel;

namespace zt {

class DialogActionButton;
class LabeledTextField;

// "Create company": the name, BIN/IIN and address, an optional phone and promo code, and the
// tax regime. "Create" checks the three required fields and sends nothing when one is missing;
// otherwise it creates the company, moves the session to it and closes with a toast. A refused
// creation keeps the dialog with what was typed and says why under the fields. Once the
// service has made the company the dialog closes even when the move to it is refused, so that
// a second "Create" cannot make a second company. While a creation runs, neither button, nor
// Escape, nor a click beside the card does anything.
class CreateCompanyDialog : public OverlayDialog
{
public:
    static constexpr int kWidth = 420;

    // Shows the dialog over the context's window; nothing without one.
    static CreateCompanyDialog* open(ProviderScope& scope, QWidget* context);

    CreateCompanyDialog(ProviderScope& scope, QWidget* host);

    // In the order shown: name, BIN/IIN, address, phone, promo code.
    const QList<LabeledTextField*>& fields() const { return m_fields; }
    QComboBox* taxRegimeBox() const { return m_taxRegime; }
    QLabel* errorLabel() const { return m_error; }
    DialogActionButton* createButton() const { return m_create; }
    DialogActionButton* cancelButton() const { return m_cancel; }
    CompanyCreationForm form() const;
    bool isBusy() const { return m_busy; }
    bool isClosed() const { return m_closed; }
    // The error under the fields; none while it is hidden.
    std::optional<QString> error() const;

    void submitCreateCompany();

protected:
    void dismiss() override;

private:
    void setBusy(bool busy);
    void showError(const std::optional<QString>& text);
    void closeDialog();

    ProviderScope& m_scope;
    QList<LabeledTextField*> m_fields;
    QComboBox* m_taxRegime;
    QString m_taxRegimeCode = kDefaultTaxRegime;
    QLabel* m_error;
    DialogActionButton* m_cancel;
    DialogActionButton* m_create;
    bool m_busy = false;
    bool m_closed = false;
};

} // namespace zt
