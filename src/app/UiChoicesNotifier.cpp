/*
 * Keeps remembered UI choices as a map from key to variant, compared strictly and changed by
 * merging. Both setters end in setUiChoices, which publishes a whole new value.
 */
#include "app/UiChoicesNotifier.h"

namespace zt {

const NotifierProvider<UiChoicesNotifier> uiChoicesProvider{"uiChoicesProvider"};

namespace {
bool sameChoice(const QVariant& a, const QVariant& b)
{
    // QVariant's own comparison converts between numeric types, so 1 and 1.0 would be equal;
    // comparing the types first keeps them apart.
    return a.metaType() == b.metaType() && a == b;
}
} // namespace

bool UiChoices::operator==(const UiChoices& other) const
{
    if (values.size() != other.values.size())
        return false;
    // With equal sizes, finding each key of one map in the other is enough.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const auto there = other.values.constFind(it.key());
        if (there == other.values.constEnd() || !sameChoice(*it, *there))
            return false;
    }
    return true;
}

QString UiChoices::toString() const
{
    QStringList parts;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        parts.append(it.key() + QStringLiteral(": ") + it->toString());
    return QStringLiteral("UiChoices(values: {") + parts.join(QStringLiteral(", ")) +
           QStringLiteral("})");
}

void UiChoicesNotifier::setUiChoice(const QString& key, const QVariant& value)
{
    setUiChoices({{key, value}});
}

void UiChoicesNotifier::setUiChoices(const QVariantMap& values)
{
    // Works on a copy: given keys are added or replaced, others stay, and several choices make one
    // state change.
    UiChoices next = state();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        next.values.insert(it.key(), *it);
    setState(next);
}

} // namespace zt
