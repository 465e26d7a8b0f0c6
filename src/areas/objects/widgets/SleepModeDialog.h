#pragma once

#include "kit/components/OverlayDialog.h"

#include <QtCore/QList>

#include <optional>

class QLineEdit;

namespace zt {

class DialogActionButton;
class SleepDurationOption;

// Asks how long an object's device sleeps, 410 wide, over the whole window: a field for 1 to
// 300 minutes and the presets 1, 5, 15 and 30. Typing clears the chosen preset, choosing one
// clears the field, and a preset shows chosen only while the field is empty. "Confirm", and
// Enter in the field, answer the minutes while they are valid; "Close", Escape and a click
// beside the card answer nothing.
class SleepModeDialog : public OverlayQuestion<std::optional<int>>
{
public:
    static constexpr int kWidth = 410;

    // Shows the dialog over the context's window and completes with its answer.
    static QFuture<std::optional<int>> ask(QWidget* context);

    explicit SleepModeDialog(QWidget* host);

    QLineEdit* minutesField() const { return m_field; }
    QList<SleepDurationOption*> presets() const { return m_presets; }
    DialogActionButton* confirmButton() const { return m_confirm; }
    DialogActionButton* closeButton() const { return m_close; }
    // The minutes "Confirm" would answer now.
    std::optional<int> duration() const;

private:
    void choosePreset(int minutes);
    void refresh();
    void confirm();

    QLineEdit* m_field;
    QList<SleepDurationOption*> m_presets;
    DialogActionButton* m_confirm;
    DialogActionButton* m_close;
    std::optional<int> m_preset;
};

} // namespace zt
