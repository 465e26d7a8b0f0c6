#pragma once

#include "kit/widgets/Ticker.h"

#include <QtWidgets/QWidget>

#include <memory>

namespace zt {

class DismissibleInfoBanner;

// One toast on its window: the card, 24 px from the window's right and bottom edges, until its
// close icon or its time removes it, whichever comes first.
class ToastEntry : public QWidget
{
public:
    static constexpr int kDurationMs = 5000;
    static constexpr int kEdge = 24;

    ToastEntry(QWidget* window, const QString& message, std::unique_ptr<Ticker> ticker);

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
    std::unique_ptr<Ticker> m_ticker;
    bool m_removed = false;
};

// Shows the message on the context's window for five seconds; without a window, nothing. The
// ticker stands in for the timer (tests drive it by hand).
ToastEntry* showToast(QWidget* context, const QString& message,
                      std::unique_ptr<Ticker> ticker = nullptr);

} // namespace zt
