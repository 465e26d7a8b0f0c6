/*
 * Keeps the current texts, the provider's state and the saved code in step when the language
 * changes. build() only reads the saved code and does not set the texts, so start-up calls
 * applySavedLanguage for that; both use localeFromSaved and so agree.
 */
#include "app/LocaleNotifier.h"

#include "app/prefs/PreferenceKeys.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "l10n/AppTexts.h"

namespace zt {

const NotifierProvider<LocaleNotifier> localeProvider{"localeProvider"};

AppLocale LocaleNotifier::build()
{
    return localeFromSaved(ref().read(preferenceStoreProvider).getString(prefkeys::locale));
}

void LocaleNotifier::setLocale(AppLocale locale)
{
    if (locale == state())
        return;
    setCurrentTexts(appTextsFor(locale));
    setState(locale);
    ref().read(preferenceStoreProvider).setString(prefkeys::locale, localeCode(locale));
}

AppLocale applySavedLanguage(const PreferenceStore& store)
{
    const AppLocale locale = localeFromSaved(store.getString(prefkeys::locale));
    setCurrentTexts(appTextsFor(locale));
    return locale;
}

} // namespace zt
