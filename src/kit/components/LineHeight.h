#pragma once

#include <QtCore/QString>

class QLabel;

namespace zt {

// QLabel has no line height, so the label's text becomes one rich-text block whose every line
// box is the factor times the font's pixel size, as the design measures it. The text stays
// literal: markup in it is shown, not obeyed, and spaces and line breaks are kept.
void setLineHeight(QLabel& label, qreal factor);

// The words as the label shows them, whether it holds plain text or the block above.
QString labelPlainText(const QLabel& label);

} // namespace zt
