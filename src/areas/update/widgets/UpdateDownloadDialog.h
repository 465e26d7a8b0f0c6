#pragma once

#include "app/state/ProviderScope.h"
#include "kit/components/OverlayDialog.h"

#include <QtCore/QPointer>

#include <functional>
#include <optional>

class QLabel;

namespace zt {

class DialogActionButton;
class ProgressLine;
class ProviderScope;
struct UpdateProgress;

// The download under way: its version, a bar that follows the download (or moves without end
// while its size is unknown), the percentage, and "Cancel". Neither a click beside it nor Escape
// closes it; only the end of the download does.
class UpdateDownloadDialog : public OverlayDialog
{
public:
    static constexpr int kBodyWidth = 360;

    // Over the window of the anchor; none when there is no window to show it in.
    static UpdateDownloadDialog* open(QWidget* anchor, ProviderScope& scope, const QString& version,
                                      std::function<void()> onCancel);

    UpdateDownloadDialog(QWidget* host, ProviderScope& scope, const QString& version,
                         std::function<void()> onCancel);
    ~UpdateDownloadDialog() override;

    QString titleText() const;
    QString progressText() const;
    // None while the bar moves without end.
    std::optional<double> shownFraction() const;
    DialogActionButton* cancelButton() const { return m_cancel; }

protected:
    void dismiss() override {}

private:
    void showProgress(const UpdateProgress& progress);

    QLabel* m_title;
    QLabel* m_percent;
    ProgressLine* m_bar;
    DialogActionButton* m_cancel;
    Subscription m_listening;
};

} // namespace zt
