#pragma once

#include <QtCore/QString>

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace zt {

class DialogActionButton;
class Surface;

// The pieces the company profile editor is built of, in one look.
namespace profileform {

// Text fields are this wide, or kPrefixedFieldWidth beside a prefix box.
inline constexpr int kFieldWidth = 620;
inline constexpr int kPrefixedFieldWidth = 540;

// A section's title, bold and large.
QLabel* sectionHeader(const QString& title, QWidget* parent);
// The grey line under a section's title.
QLabel* sectionNote(const QString& text, QWidget* parent);
// The label over a field; a required one ends in a red " *".
QLabel* fieldLabel(const QString& text, bool required, QWidget* parent);
// Grey help under a field.
QLabel* fieldHint(const QString& text, QWidget* parent);
// A single-line outlined field; disabled, its text is grey and it takes no input.
QLineEdit* textField(const QString& text, const QString& placeholder, bool enabled, int width,
                     QWidget* parent);
// A text in a filled box with rounded corners, or "—" for an empty one.
QLabel* readOnlyValue(const QString& text, QWidget* parent);
// A filled box holding a field's fixed prefix ("+7").
QLabel* prefixBox(const QString& prefix, QWidget* parent);
// A round button with a small icon: "minusCircle" in red removes a row, "addCircle" in the
// accent adds one.
Surface* iconButton(const QString& icon, const QColor& colour, const QString& name,
                    std::function<void()> action, QWidget* parent);
// A filled button in the accent colour, or an outlined red one when secondary.
DialogActionButton* formButton(const QString& label, std::function<void()> action, bool secondary,
                               QWidget* parent);
// The style sheet of the editor's fields and dropdowns, set once on its frame.
QString fieldStyle();

} // namespace profileform
} // namespace zt
