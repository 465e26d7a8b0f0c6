#pragma once

#include "l10n/Text.h"

#include <QtCore/QString>

#include <variant>

namespace zt {

// A message kept to be shown later, such as the reason of a forced sign-out. One of our own
// texts is kept as which text it is and worded only when it is shown, so a change of language
// in between rewords it; words that came from elsewhere stay as they came.
class ShownText
{
public:
    // Our texts are constants that live as long as the program, so the key never dangles.
    ShownText(const Text& text) : m_text(&text) {}
    ShownText(const Text&&) = delete;
    ShownText(QString words) : m_text(std::move(words)) {}
    ShownText(const char* words) : m_text(QString::fromUtf8(words)) {}
    ShownText() : m_text(QString()) {}

    // The words in the language of the moment.
    QString text() const
    {
        if (const Text* const* key = std::get_if<const Text*>(&m_text))
            return (**key)();
        return std::get<QString>(m_text);
    }
    QString toString() const { return text(); }
    bool isEmpty() const { return text().isEmpty(); }

    bool operator==(const ShownText&) const = default;
    // Whether it reads these words now.
    friend bool operator==(const ShownText& shown, const QString& words)
    {
        return shown.text() == words;
    }

private:
    std::variant<const Text*, QString> m_text;
};

} // namespace zt
