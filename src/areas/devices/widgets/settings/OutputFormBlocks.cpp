/*
 * Provides the small building blocks the output dialogs put into their lists: a captioned section,
 * a check box row, a note, a divider and a number field. They hold no settings; a change goes
 * straight to the callback given by the caller. The check box and the number field get object
 * names made from their labels, which lets a dialog find the same control again after rebuilding
 * its list.
 */
#include "areas/devices/widgets/settings/OutputFormBlocks.h"

#include "areas/devices/widgets/config/DialogTextField.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/widgets/DigitsOnlyFormatter.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt {

// Takes over the given child, which must not be null, and shows it under the caption.
OutputFieldSection::OutputFieldSection(const QString& label, QWidget* child, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    QLabel* caption = makeLabel(label, 13, QFont::Medium, colourAt(palette::secondaryText), this);
    caption->setWordWrap(true);
    column->addWidget(caption);
    child->setParent(this);
    column->addWidget(child);
}

OutputCheckboxRow::OutputCheckboxRow(const QString& label, bool value,
                                     std::function<void(bool)> onChanged, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    m_label = makeLabel(label, 15, QFont::Normal, colourAt(palette::white), this);
    m_label->setWordWrap(true);
    row->addWidget(m_label, 1);
    m_box = new QCheckBox(this);
    m_box->setObjectName(QStringLiteral("check:") + label);
    m_box->setAccessibleName(label);
    // Set before the signal is connected, so the starting value is not reported as a change.
    m_box->setChecked(value);
    const QString accent = colourAt(accentColour()).name();
    m_box->setStyleSheet(
        QStringLiteral("QCheckBox::indicator { width: 20px; height: 20px; border-radius: 4px;"
                       " border: 2px solid %1; background: transparent; }"
                       "QCheckBox::indicator:checked { background: %2; border-color: %2; }"
                       "QCheckBox:focus { outline: none; }"
                       "QCheckBox::indicator:focus { border-color: #FFFFFF; }")
            .arg(colourAt(palette::secondaryText).name(), accent));
    // toggled also fires when code calls setChecked with a different value. A caller that copies
    // state into the box must block its signals, as OpvRestoreDialog::render does. An empty
    // callback is allowed.
    QObject::connect(m_box, &QCheckBox::toggled, this, [onChanged = std::move(onChanged)](bool on) {
        if (onChanged)
            onChanged(on);
    });
    row->addWidget(m_box, 0, Qt::AlignVCenter);
}

QString OutputCheckboxRow::label() const
{
    return m_label->text();
}

OutputNoteText::OutputNoteText(const QString& text, bool warning, QWidget* parent)
    : QWidget(parent), m_warning(warning)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_label = makeLabel(text, 13, QFont::Normal,
                        colourAt(warning ? palette::warningAmber : palette::secondaryText), this);
    m_label->setWordWrap(true);
    column->addWidget(m_label);
}

QString OutputNoteText::text() const
{
    return m_label->text();
}

// Changes text, colour and flag in place, so a dialog can switch between a plain note and a
// warning without rebuilding its list. The label's palette is copied first, so that only the text
// colour differs afterwards.
void OutputNoteText::setNote(const QString& text, bool warning)
{
    m_warning = warning;
    m_label->setText(text);
    QPalette look = m_label->palette();
    look.setColor(QPalette::WindowText,
                  colourAt(warning ? palette::warningAmber : palette::secondaryText));
    m_label->setPalette(look);
}

// Without a parent the line belongs to the caller until a layout or another widget takes it over.
QWidget* makeOutputDivider(QWidget* parent)
{
    auto* line = new Surface(parent);
    line->setObjectName(QStringLiteral("outputDivider"));
    line->setFill(colourAt(palette::border));
    line->setFixedHeight(1);
    return line;
}

DialogTextField* makeOutputNumberField(const QString& label, const QString& text,
                                       std::function<void(const QString&)> onChanged,
                                       QWidget* parent)
{
    // The digits-only keyboard setting is merely a hint to input methods and does not stop other
    // characters from a hardware keyboard, so a formatter is passed as well.
    auto* field = new DialogTextField(label, text,
                                      {.keyboard = Qt::ImhDigitsOnly,
                                       .formatter = new DigitsOnlyFormatter,
                                       .onChange = std::move(onChanged)},
                                      parent);
    // The "number:" prefix keeps this name apart from a picker or check box with the same label.
    field->field()->setObjectName(QStringLiteral("number:") + label);
    return field;
}

} // namespace zt
