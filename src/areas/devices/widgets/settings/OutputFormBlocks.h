#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QCheckBox;
class QLabel;

namespace zt {

class DialogTextField;

// The small blocks of the output dialogs. Each takes its values and actions from its dialog,
// which draws it anew with new values; none keeps a state of its own.

// A label above its child.
class OutputFieldSection : public QWidget
{
public:
    OutputFieldSection(const QString& label, QWidget* child, QWidget* parent = nullptr);
};

// The label filling the row and a check box at its end; toggling reports the new value.
class OutputCheckboxRow : public QWidget
{
public:
    OutputCheckboxRow(const QString& label, bool value, std::function<void(bool)> onChanged,
                      QWidget* parent = nullptr);

    QCheckBox* box() const { return m_box; }
    QString label() const;

private:
    QLabel* m_label;
    QCheckBox* m_box;
};

// A small explanation, amber as a warning, else in the grey of secondary text.
class OutputNoteText : public QWidget
{
public:
    OutputNoteText(const QString& text, bool warning, QWidget* parent = nullptr);

    QString text() const;
    bool isWarning() const { return m_warning; }
    // For a dialog that keeps its controls in place while it follows its state.
    void setNote(const QString& text, bool warning);

private:
    QLabel* m_label;
    bool m_warning;
};

// A line 1 px high between sections.
QWidget* makeOutputDivider(QWidget* parent = nullptr);

// A labelled field of whole non-negative numbers: digits only, typed or pasted
// (DigitsOnlyFormatter); every change of the text is reported.
DialogTextField* makeOutputNumberField(const QString& label, const QString& text,
                                       std::function<void(const QString&)> onChanged,
                                       QWidget* parent = nullptr);

} // namespace zt
