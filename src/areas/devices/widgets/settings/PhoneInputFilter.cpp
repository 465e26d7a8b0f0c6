/*
 * Cleans a phone field after each change of its text, by comparing the text with its filtered form
 * and writing that back if they differ.
 */
#include "areas/devices/widgets/settings/PhoneInputFilter.h"

#include "areas/devices/settings/PhoneCharacters.h"

#include <QtWidgets/QLineEdit>

namespace zt {

void installPhoneInputFilter(QLineEdit& field, int maxChars)
{
    field.setInputMethodHints(Qt::ImhDialableCharactersOnly);
    QObject::connect(
        &field, &QLineEdit::textChanged, &field, [&field, maxChars](const QString& text) {
            const QString kept = phoneCharacters(text, maxChars);
            // Also ends the recursion: setText below emits textChanged again, and that second pass
            // finds nothing left to remove.
            if (kept == text)
                return;
            // Taken before setText, which moves the cursor to the end. With the cursor after "+7
            // (7", the filtered part is "+77", so it lands at 3.
            const int cursor =
                int(phoneCharacters(text.left(field.cursorPosition()), maxChars).size());
            field.setText(kept);
            field.setCursorPosition(cursor);
        });
}

} // namespace zt
