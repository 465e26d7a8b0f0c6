#pragma once

#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QValidator;

namespace zt {

class LabeledTextField;

// The outlined one-line field of the device dialogs: the label above the white text, a thin
// line round it that takes the accent colour while the field has the keyboard, and the field's
// error under it while there is one.
class DialogTextField : public QWidget
{
public:
    struct Options
    {
        // Every character shows as "•" (a card or a PIN).
        bool masked = false;
        // What the keyboard of a touch screen offers: digits for a number, say.
        Qt::InputMethodHints keyboard = Qt::ImhNone;
        // The grey text while the field is empty.
        QString hint = {};
        // The input rule every edit passes through (Utf8ByteLimitFormatter); the field owns it.
        QValidator* formatter = nullptr;
        // Called with the new text after each edit of the user's.
        std::function<void(const QString&)> onChange = {};
    };

    DialogTextField(const QString& label, const QString& text, Options options,
                    QWidget* parent = nullptr);

    QLineEdit* field() const;
    QString text() const;
    void setErrorText(const std::optional<QString>& error);
    // The error line's text while it shows.
    std::optional<QString> errorText() const;
    QColor outlineColour() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showOutline();

    LabeledTextField* m_box;
    QLabel* m_error;
};

} // namespace zt
