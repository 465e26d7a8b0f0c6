#pragma once

#include "kit/screen/Screen.h"

class QLineEdit;

namespace zt {

class ProviderScope;

// The "Object number" section's field. Each edit puts the whole text into the filter, which
// reloads 350 ms after the last one; Enter reloads at once. A number set elsewhere (a click in
// the list, a chip's close) replaces the text, with the caret at its end.
class ObjectNumberFilterField : public Screen
{
public:
    // The scope outlives the field.
    explicit ObjectNumberFilterField(ProviderScope& scope, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }

private:
    ProviderScope& m_scope;
    QLineEdit* m_field;
};

} // namespace zt
