/*
 * Turns a text constant into words: calling one runs the hook if it is set, then the current root
 * picks the form of its own locale. A switch only changes which root is pointed at. Words already
 * read keep their language.
 */
#include "l10n/AppTexts.h"

#include "l10n/Text.h"

namespace zt {

namespace {
const AppTexts* g_current = &AppTextsRu;
TextReadHook g_readHook = nullptr;
} // namespace

QString AppTexts::pick(const Text& text) const
{
    return text.in(m_locale);
}

const AppTexts& appTextsFor(AppLocale locale)
{
    const int index = enumIndex(locale);
    if (index > 1)
        return AppTextsEn;
    if (index > 0)
        return AppTextsKk;
    return AppTextsRu;
}

const AppTexts& currentTexts()
{
    return *g_current;
}

void setCurrentTexts(const AppTexts& root)
{
    g_current = &root;
}

void setTextReadHook(TextReadHook hook)
{
    g_readHook = hook;
}

QString Text::operator()() const
{
    if (g_readHook)
        g_readHook(*this);
    return currentTexts().pick(*this);
}

QString Text::in(AppLocale locale) const
{
    switch (locale) {
    case AppLocale::ru:
        return QString::fromUtf8(m_forms[0]);
    case AppLocale::kk:
        return QString::fromUtf8(m_forms[1]);
    case AppLocale::en:
        break;
    }
    // English also answers for a value outside the enumeration.
    return QString::fromUtf8(m_forms[2]);
}

} // namespace zt
