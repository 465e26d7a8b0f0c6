#pragma once

#include <QtWidgets/QPushButton>

class QLabel;

namespace zt {

class AppIcon;
class TimeSource;

// The full-width button of the sign-in form: its label and an arrow on the accent; while an
// attempt runs it is disabled and a small spinner takes the label's place.
class SignInButton : public QPushButton
{
public:
    static constexpr int kHeight = 52;

    // The spinner turns on the given time, which outlives the button.
    SignInButton(const QString& label, TimeSource& time, QWidget* parent = nullptr);

    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    bool showsSpinner() const;
    QString labelText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_busy = false;
    QLabel* m_label;
    AppIcon* m_arrow;
    QWidget* m_spinner;
};

} // namespace zt
