#pragma once

#include "app/time/PendingTimer.h"

#include <QtWidgets/QWidget>

#include <memory>

namespace zt {

class DismissibleInfoBanner;
class TimeSource;

// One toast on its window: the card, 24 px from the window's right and bottom edges, until its
// close icon or its time removes it, whichever comes first.
class ToastEntry : public QWidget
{
public:
    static constexpr int kDurationMs = 5000;
    static constexpr int kEdge = 24;

    ToastEntry(QWidget* window, const QString& message, TimeSource& time);

    DismissibleInfoBanner* card() const { return m_card; }
    bool isRemoved() const { return m_removed; }
    void remove();

    // The window's toasts, the bottom one first.
    static QList<ToastEntry*> toastsOn(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    DismissibleInfoBanner* m_card;
    std::unique_ptr<PendingTimer> m_expiry;
    bool m_removed = false;
};

// A toast is a few lines: a longer message (a refusal listing every zone of a device, say)
// keeps its start and says that it goes on.
inline constexpr int kToastChars = 600;
QString toastText(const QString& message);

// Shows the message, cut to toastText, on the context's window for five seconds of the given time,
// which outlives the toast; without a window, nothing.
ToastEntry* showToast(QWidget* context, const QString& message, TimeSource& time);

} // namespace zt
