#pragma once

#include "l10n/AppLocale.h"

#include <QtCore/QString>

namespace zt {

// One user-visible text in its three forms. The constructor runs at compile time and rejects a
// missing or empty form, so a text cannot be added without all three languages.
class Text
{
public:
    consteval Text(const char* ru, const char* kk, const char* en) : m_forms{ru, kk, en}
    {
        for (const char* form : m_forms) {
            if (form == nullptr || form[0] == '\0')
                throw "every text needs its Russian, Kazakh and English form";
        }
    }

    // The form of the current language (see currentTexts()).
    QString operator()() const;
    QString in(AppLocale locale) const;

private:
    const char* m_forms[3];
};

// Hears every text a view reads in the current language, before it is read. The tests that
// look for a text left in the old language after a change learn the console's texts so.
using TextReadHook = void (*)(const Text&);
void setTextReadHook(TextReadHook hook);

} // namespace zt
