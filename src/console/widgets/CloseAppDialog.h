#pragma once

#include "app/CloseAppChoice.h"

#include <QtCore/QFuture>
#include <QtCore/QPromise>
#include <QtWidgets/QWidget>

namespace zt {

class DialogActionButton;

// The answer to the window's close button: quit, minimise to the tray, or cancel. It lies over
// the whole window; a click beside the card or Escape cancels.
class CloseAppDialog : public QWidget
{
public:
    // Shows the dialog over host and completes with the choice; the dialog then goes.
    static QFuture<CloseAppChoice> ask(QWidget* host);

    explicit CloseAppDialog(QWidget* host);
    ~CloseAppDialog() override;

    QFuture<CloseAppChoice> choice() { return m_promise.future(); }
    void choose(CloseAppChoice choice);
    QWidget* card() const { return m_card; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToHost();

    QWidget* m_card;
    QPromise<CloseAppChoice> m_promise;
    bool m_chosen = false;
};

} // namespace zt
