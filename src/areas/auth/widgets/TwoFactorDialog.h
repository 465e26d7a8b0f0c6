#pragma once

#include "app/state/ProviderScope.h"

#include <QtCore/QFuture>
#include <QtWidgets/QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zt {

// The second step of a sign-in: the six digits of the authenticator app. Modal; a click
// outside leaves it open, Escape cancels it as the Cancel button does.
class TwoFactorDialog : public QDialog
{
public:
    static constexpr int kWidth = 380;
    static constexpr int kCodeLength = 6;

    TwoFactorDialog(ProviderScope& scope, QString mfaToken, bool rememberMe,
                    QWidget* parent = nullptr);

    void submitTwoFactorCode();
    // Closes with false; nothing happens while a code is being checked.
    void reject() override;

    bool isBusy() const { return m_busy; }
    // Empty while there is none.
    QString errorText() const;
    QLineEdit* codeField() const { return m_code; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    // Puts the dialog's centre on the centre of the window it belongs to.
    void centreOnHost();

    ProviderScope& m_scope;
    QString m_mfaToken;
    bool m_rememberMe;
    bool m_busy = false;
    std::optional<QString> m_error;

    QLineEdit* m_code;
    QLabel* m_errorLabel;
    QPushButton* m_cancel;
    QPushButton* m_confirm;
};

// Opens the dialog over the parent and completes when it closes: true once the code was
// accepted, false when cancelled or when the parent went away first.
QFuture<bool> showTwoFactorDialog(QWidget* parent, ProviderScope& scope, const QString& mfaToken,
                                  bool rememberMe);

} // namespace zt
