#pragma once

#include "areas/devices/widgets/settings/DeviceSettingsRetryView.h"

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

// The outputs list without outputs: a grey "plugCircle" above the text.
class OutputsEmptyView : public QWidget
{
public:
    explicit OutputsEmptyView(const QString& text, QWidget* parent = nullptr);

    QString text() const;

private:
    QLabel* m_text;
};

// The outputs list (and the OPV dialog) after a failed load: the retry view in its alert look.
class OutputsLoadErrorView : public DeviceSettingsRetryView
{
public:
    OutputsLoadErrorView(const QString& message, std::function<void()> onRetry,
                         QWidget* parent = nullptr)
        : DeviceSettingsRetryView(message, std::move(onRetry), RetryViewLook::alert, parent)
    {
    }
};

} // namespace zt
