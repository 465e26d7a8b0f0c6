#pragma once

#include "kit/components/Surface.h"

#include <functional>

class QLabel;
class QLineEdit;

namespace zt {

class SmallSpinner;
class TimeSource;

// The small pieces of the SMS section and its editor.

// One line of 16 px input over an underline, dark grey, in the accent colour while focused.
// A limit of 0 leaves the length to the caller (the phone field's filter).
QLineEdit* recipientTextField(const QString& hint, int maxChars, QWidget* parent);

// A small accent text in a thin accent frame that sets the events in one tap.
Surface* eventQuickChoiceChip(const QString& label, std::function<void()> action, QWidget* parent);

// The small grey tag in a thin grey frame ("off").
QWidget* tagLabel(const QString& text, QWidget* parent);

// A 13 px grey caption of medium weight, 6 px above its field.
QLabel* formFieldLabel(const QString& text, QWidget* parent);

// The editor's full-width "Save", 52 high in the accent colour; while saving a spinner stands
// in place of its label and it takes no press.
class RecipientSaveBar : public Surface
{
public:
    RecipientSaveBar(TimeSource& time, std::function<void()> onSave, QWidget* parent = nullptr);

    void setSaving(bool saving);
    bool isSaving() const { return m_saving; }

private:
    QLabel* m_label;
    SmallSpinner* m_spinner;
    std::function<void()> m_onSave;
    bool m_saving = false;
};

} // namespace zt
