#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;

namespace zt {

// Receivers of this machine did not reach the server: why, in amber, and "Retry", which saves
// every one of them again.
class RelaySaveErrorBanner : public Surface
{
public:
    explicit RelaySaveErrorBanner(std::function<void()> onRetry, QWidget* parent = nullptr);

    void setError(const QString& error);
    QString text() const;
    Surface* retryButton() const { return m_retry; }

private:
    QLabel* m_text;
    Surface* m_retry;
};

} // namespace zt
