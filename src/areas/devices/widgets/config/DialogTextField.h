#pragma once

#include "kit/components/LabeledTextField.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace zt {

// Shortens or rewrites what the user has just typed or pasted; it is given the whole new text and
// answers the text the field keeps.
using DialogTextFormatter = std::function<QString(const QString&)>;

// The outlined one-line field of the device dialogs: a label above the text, a grey hint while it
// is empty. A masked field shows every character as "•" and asks the input method for neither
// prediction nor corrections, so that no dash or quote is swapped into a secret. The formatters
// run, in order, on each edit the user makes (a committed input-method text included, never a
// text still being composed); the caret stays where it was unless the kept text is shorter.
// onChange hears the kept text of each such edit, not the caller's own setText().
class DialogTextField : public LabeledTextField
{
public:
    struct Options
    {
        QString hint = {};
        // The keyboard the input method offers: digits, an e-mail address, ...
        Qt::InputMethodHints keyboard = Qt::ImhNone;
        bool masked = false;
        std::function<void(const QString&)> onChange = {};
        QList<DialogTextFormatter> formatters = {};
    };

    DialogTextField(const QString& label, const QString& text, Options options,
                    QWidget* parent = nullptr);

private:
    void applyEdit(const QString& edited);

    Options m_options;
};

} // namespace zt
