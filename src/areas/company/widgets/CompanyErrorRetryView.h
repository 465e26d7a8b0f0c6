#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class DialogActionButton;

// A company page that could not load: the message in the middle and an outlined "Retry" under
// it, which runs the retry action.
class CompanyErrorRetryView : public QWidget
{
public:
    CompanyErrorRetryView(const QString& message, std::function<void()> retry,
                          QWidget* parent = nullptr);

    QLabel* message() const { return m_message; }
    DialogActionButton* retryButton() const { return m_retry; }

private:
    QLabel* m_message;
    DialogActionButton* m_retry;
};

} // namespace zt
