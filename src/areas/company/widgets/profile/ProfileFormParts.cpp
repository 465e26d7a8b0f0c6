/*
 * Makes the labels, inputs and buttons of the profile form and the style sheet its inputs share.
 * The widget functions each build one widget under the given parent and leave placing it to the
 * caller. Sizes are tied together: text fields and prefix boxes are equally high, and a prefix
 * box, its gap and its field fill the width of a plain field. Labels and buttons get their colours
 * one by one, while line edits and combo boxes take theirs from fieldStyle, which has to be set on
 * a widget above them.
 */
#include "areas/company/widgets/profile/ProfileFormParts.h"

#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/widgets/AppIcon.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace zt::profileform {

QLabel* sectionHeader(const QString& title, QWidget* parent)
{
    QLabel* header = makeLabel(title, 20, QFont::Bold, colourAt(palette::white), parent);
    header->setWordWrap(true);
    return header;
}

QLabel* sectionNote(const QString& text, QWidget* parent)
{
    QLabel* note = makeLabel(text, 14, QFont::Normal, colourAt(palette::secondaryText), parent);
    note->setWordWrap(true);
    return note;
}

QLabel* fieldLabel(const QString& text, bool required, QWidget* parent)
{
    // Rich text only for the red mark: the label's own words are ours, escaped all the same.
    QLabel* label = makeLabel({}, 14, QFont::Medium, colourAt(palette::white), parent);
    label->setTextFormat(Qt::RichText);
    // The words are escaped and arg works on the span alone, so an ampersand or a %1 in a label
    // shows just as it was written.
    label->setText(text.toHtmlEscaped() +
                   (required ? QStringLiteral("<span style=\"color:%1\"> *</span>")
                                   .arg(colourAt(palette::accentRed).name())
                             : QString()));
    // The accessible name is the plain text, without the markup and the asterisk.
    label->setAccessibleName(text);
    label->setWordWrap(true);
    return label;
}

QLabel* fieldHint(const QString& text, QWidget* parent)
{
    QLabel* hint = makeLabel(text, 13, QFont::Normal, colourAt(palette::secondaryText), parent);
    hint->setWordWrap(true);
    hint->setMaximumWidth(kFieldWidth);
    return hint;
}

QLineEdit* textField(const QString& text, const QString& placeholder, bool enabled, int width,
                     QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    field->setPlaceholderText(placeholder);
    field->setEnabled(enabled);
    field->setMaximumWidth(width);
    // The smaller value keeps the minimum within the maximum: a width of 620 gives a minimum of
    // 240, a width of 200 would give 200.
    field->setMinimumWidth(std::min(width, 240));
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    field->setFixedHeight(44);
    // Shows the beginning of a long text; the cursor would otherwise start at its end and scroll
    // the field there.
    field->setCursorPosition(0);
    return field;
}

QLabel* readOnlyValue(const QString& text, QWidget* parent)
{
    QLabel* value = makeLabel(text.isEmpty() ? QStringLiteral("—") : text, 15, QFont::Normal,
                              colourAt(palette::white), parent);
    value->setObjectName(QStringLiteral("profileReadOnlyValue"));
    value->setStyleSheet(QStringLiteral("QLabel#profileReadOnlyValue { background: %1; "
                                        "border-radius: 8px; padding: 11px 12px; }")
                             .arg(colourAt(palette::buttonSurface).name()));
    value->setMaximumWidth(kFieldWidth);
    value->setWordWrap(true);
    return value;
}

QLabel* prefixBox(const QString& prefix, QWidget* parent)
{
    QLabel* box = readOnlyValue(prefix, parent);
    box->setAlignment(Qt::AlignCenter);
    // 620 - 540 - 12 leaves 68 pixels, so the box, a gap of 12 and the narrower field add up to
    // 620 again. The fixed size also replaces the maximum width set by readOnlyValue.
    box->setFixedSize(kFieldWidth - kPrefixedFieldWidth - 12, 44);
    return box;
}

Surface* iconButton(const QString& icon, const QColor& colour, const QString& name,
                    std::function<void()> action, QWidget* parent)
{
    constexpr int kSide = 36;
    auto* button = new Surface(parent);
    button->setFixedSize(kSide, kSide);
    button->setRadius(kSide / 2.0);
    button->setHoverOverlay(withOpacity(colourAt(palette::white), 0.08));
    // The button shows only an icon, so its name is given both as a tool tip and for assistive
    // tools.
    button->setToolTip(name);
    button->setAccessibleName(name);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeIcon(icon, 22, colour, button), 0, Qt::AlignCenter);
    button->setOnPress(std::move(action));
    button->setKeyboardFocusRing(colourAt(palette::white));
    return button;
}

DialogActionButton* formButton(const QString& label, std::function<void()> action, bool secondary,
                               QWidget* parent)
{
    auto* button = new DialogActionButton(label, std::move(action), !secondary, parent);
    button->setAccessibleName(label);
    if (secondary) {
        const QColor red = colourAt(palette::accentRed);
        button->setBorder(red, 1);
        button->setLabelColour(red);
    }
    return button;
}

QString fieldStyle()
{
    const QString accent = colourAt(accentColour()).name();
    // Both %1 places get the accent before the scroll bar style is appended, so a percent sign in
    // that part is left alone.
    return QStringLiteral(
               "QLineEdit { background: transparent; color: white; border: 1px solid #1A2C3E; "
               "border-radius: 8px; padding: 0 12px; font-size: 15px; }"
               "QLineEdit:focus { border: 1px solid %1; }"
               "QLineEdit:disabled { color: #8E8E93; }"
               "QComboBox { background: transparent; color: white; border: 1px solid #1A2C3E; "
               "border-radius: 8px; padding: 0 12px; font-size: 15px; }"
               "QComboBox:focus { border: 1px solid %1; }"
               "QComboBox::drop-down { border: none; width: 28px; }"
               "QComboBox QAbstractItemView { background: #19242E; color: white; "
               "selection-background-color: #1A2C3E; outline: none; }")
               .arg(accent) +
           darkScrollBarStyle();
}

} // namespace zt::profileform
