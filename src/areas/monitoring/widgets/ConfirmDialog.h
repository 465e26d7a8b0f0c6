#pragma once

#include <QtCore/QFuture>
#include <QtCore/QPromise>
#include <QtWidgets/QWidget>

namespace zt {

class DialogActionButton;

// A yes-or-no question over the whole window, modal: "Cancel" answers false, "Yes" true, and
// so does nothing else: Escape, a click beside the card and the dialog going unanswered all
// answer false.
class ConfirmDialog : public QWidget
{
public:
    // Shows the question over the context's window and completes with the answer; the dialog
    // then goes.
    static QFuture<bool> ask(QWidget* context, const QString& question);

    ConfirmDialog(QWidget* host, const QString& question);
    ~ConfirmDialog() override;

    QFuture<bool> answer() { return m_promise.future(); }
    void choose(bool yes);
    QString question() const;
    DialogActionButton* cancelButton() const { return m_cancel; }
    DialogActionButton* yesButton() const { return m_yes; }
    QWidget* card() const { return m_card; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToHost();

    QWidget* m_card;
    DialogActionButton* m_cancel;
    DialogActionButton* m_yes;
    QPromise<bool> m_promise;
    bool m_chosen = false;
};

} // namespace zt
