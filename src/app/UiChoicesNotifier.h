#pragma once

#include "app/state/Provider.h"

#include <QtCore/QVariantMap>

namespace zt {

// The remembered choices by key. Two values are the same only when their types are too:
// QVariant alone would take the text "2" for the number 2.
struct UiChoices
{
    QVariantMap values;

    bool operator==(const UiChoices& other) const;
    QString toString() const;
};

// Remembered UI choices (a tab, a section): in memory only, they survive sign-out and a company
// switch and are gone after a restart.
class UiChoicesNotifier : public Notifier<UiChoices>
{
public:
    // Setting the value a key already holds notifies nobody.
    void setUiChoice(const QString& key, const QVariant& value);
    // Several keys in one change, so that no listener sees some of them new and some old.
    void setUiChoices(const QVariantMap& values);

    // The value under the key when it is of type T, else the default. Reads without subscribing.
    template <class T> T readUiChoice(const QString& key, const T& fallback) const
    {
        const auto it = state().values.constFind(key);
        if (it == state().values.constEnd() || it->metaType() != QMetaType::fromType<T>())
            return fallback;
        return it->template value<T>();
    }

protected:
    UiChoices build() override { return {}; }
};

extern const NotifierProvider<UiChoicesNotifier> uiChoicesProvider;

} // namespace zt
