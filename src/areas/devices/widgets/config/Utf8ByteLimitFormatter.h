#pragma once

#include <QtGui/QValidator>

namespace zt {

// Keeps a field's text within limit bytes of UTF-8, as the device stores a name: every edit
// that would pass the limit, typed, pasted or committed by an input method, is cut back to its
// longest start of whole code points (cutToUtf8Bytes), and the caret is clamped to the shorter
// text. Nothing is refused outright, so a long paste keeps what fits.
class Utf8ByteLimitFormatter : public QValidator
{
public:
    explicit Utf8ByteLimitFormatter(int limit, QObject* parent = nullptr);

    int limit() const { return m_limit; }
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    int m_limit;
};

} // namespace zt
