#pragma once

#include <QtCore/QFuture>
#include <QtCore/QPointer>
#include <QtCore/QPromise>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <optional>

namespace zt {

// Where a dialog's card sits over its host: centred, no wider than maxWidth and keeping
// sideMargin clear on either side; with a vertical margin it is also no taller than the host
// leaves between the two, otherwise it keeps its own height however short the host is.
struct OverlayCardFit
{
    int maxWidth = 0;
    int sideMargin = 0;
    std::optional<int> verticalMargin;
};

class Surface;

// A modal layer over the whole host: it veils the host, holds a rounded card and keeps the
// card placed as the host resizes. A click beside the card or Escape calls dismiss(). Tab and
// Shift+Tab go round the card's buttons without leaving the dialog; Enter presses the button
// that has the keyboard, which is the default button when the dialog comes up. When it goes,
// the keyboard goes back to the control that had it before, often the one that opened it.
class OverlayDialog : public QWidget
{
public:
    QWidget* card() const { return m_card; }
    // The veil laid over the host around the card.
    QColor veil() const { return m_veil; }
    Surface* defaultButton() const { return m_default; }

protected:
    OverlayDialog(QWidget* host, const QColor& cardFill, OverlayCardFit fit);

    // Places the layer and the card; called once the card's content is in place, as its
    // height follows from that content.
    void fitToHost();
    // The button that Enter presses while no other button has the keyboard.
    void setDefaultButton(Surface* button) { m_default = button; }
    // A dialog that hides more of the host than the usual veil does.
    void setVeil(const QColor& veil);
    // Where the keyboard starts when the dialog comes up, ahead of the default button: the
    // first field of a form.
    void setFirstFocus(QWidget* control) { m_first = control; }
    // Brings the dialog up over the host's other children, with the keyboard on its first
    // control, else on its default button while that can be pressed, else on the dialog
    // itself, where Tab and Escape still work.
    void present();
    virtual void dismiss() = 0;

    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* m_card;
    Surface* m_default = nullptr;
    QWidget* m_first = nullptr;
    QPointer<QWidget> m_focusBefore;
    OverlayCardFit m_fit;
    QColor m_veil;
};

// An overlay that answers once: the first choice completes the answer and the dialog hides
// and goes; later choices are ignored. Dismissing it, or its going unanswered, answers
// `dismissed`.
template <class Answer> class OverlayQuestion : public OverlayDialog
{
public:
    ~OverlayQuestion() override
    {
        if (!m_chosen) {
            m_promise.addResult(m_dismissed);
            m_promise.finish();
        }
    }

    QFuture<Answer> answer() { return m_promise.future(); }

    void choose(Answer answer)
    {
        if (m_chosen)
            return;
        m_chosen = true;
        hide();
        deleteLater();
        m_promise.addResult(answer);
        m_promise.finish();
    }

protected:
    OverlayQuestion(QWidget* host, const QColor& cardFill, OverlayCardFit fit, Answer dismissed)
        : OverlayDialog(host, cardFill, fit), m_dismissed(dismissed)
    {
        m_promise.start();
    }

    void dismiss() override { choose(m_dismissed); }

private:
    QPromise<Answer> m_promise;
    Answer m_dismissed;
    bool m_chosen = false;
};

} // namespace zt
