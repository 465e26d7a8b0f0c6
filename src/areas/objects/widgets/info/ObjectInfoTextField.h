#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace zt {

// One text of the object information form in its box: the label above, the text under it. A
// field of one line takes no new lines; one of more lines takes them and grows up to its
// maximum, then scrolls.
class ObjectInfoTextField : public Surface
{
public:
    ObjectInfoTextField(const QString& label, const QString& text, const QString& hint,
                        int maxLines, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    // Called on every change of the text, typed or set.
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }
    QWidget* input() const;
    int maxLines() const { return m_maxLines; }

private:
    void fitLines();

    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_lines = nullptr;
    int m_maxLines;
    std::function<void()> m_onChange;
};

// The look of a text input of the form, in one place: white 15 px on the box's ground.
QString objectInfoInputStyle(const QString& widgetClass);
QFont objectInfoInputFont(const QFont& base);

} // namespace zt
