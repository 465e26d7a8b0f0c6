#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class AppIcon;
class DialogActionButton;

// How a panel's retry view looks: alert, the outputs' and the OPV dialog's (a red
// "dangerCircle" of 48 and a filled "Retry"); cloud, the poll interval's and the backlight's (a
// grey "cloud" of 44 and an outlined "Retry" with the icon "refresh").
enum class RetryViewLook
{
    alert,
    cloud,
};

// What a settings panel shows after its load failed while it holds no data: the icon, the
// failure centred under it and "Retry", which runs the load again.
class DeviceSettingsRetryView : public QWidget
{
public:
    DeviceSettingsRetryView(const QString& message, std::function<void()> onRetry,
                            RetryViewLook look, QWidget* parent = nullptr);

    QString message() const;
    AppIcon* icon() const { return m_icon; }
    DialogActionButton* retryButton() const { return m_retry; }

private:
    AppIcon* m_icon;
    QLabel* m_message;
    DialogActionButton* m_retry;
};

} // namespace zt
