#pragma once

class QLineEdit;

namespace zt {

// Keeps only digits and "+" in the field, at most maxChars of them, whether typed or pasted:
// a validator would refuse a pasted "+7 (701) 123-45-67" whole, so the field is cleaned after
// each edit instead, the cursor kept after the characters that stayed before it. The field
// needs no length limit of its own; one would cut a paste before it is cleaned.
void installPhoneInputFilter(QLineEdit& field, int maxChars);

} // namespace zt
