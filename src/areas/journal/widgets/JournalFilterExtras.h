#pragma once

#include "areas/journal/JournalEventType.h"
#include "kit/screen/Screen.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <functional>

namespace zt {

class JournalTypeChip;
class ProviderScope;
class WrapLayout;
struct JournalState;

// The event categories as chips: the six categories of the type dictionary, in its order;
// the selected one is the filter's type. It asks for the dictionary once it is set up.
class JournalFilterExtras : public Screen
{
public:
    // The scope outlives the chips.
    explicit JournalFilterExtras(ProviderScope& scope, QWidget* parent = nullptr);

    QList<JournalTypeChip*> chips() const;
    // Called after the chips were made anew, so that the owner can put them in its tab order.
    void setOnChipsChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    // The names that get a chip, exactly as the dictionary spells them.
    static bool isCategoryName(const QString& name);

protected:
    void start() override;

private:
    void showTypes(const JournalState& state);
    void showSelection(const QString& typeId);

    ProviderScope& m_scope;
    WrapLayout* m_chips;
    QList<JournalEventType> m_shownTypes;
    // The type id of each chip, in the chips' order.
    QStringList m_ids;
    std::function<void()> m_changed;
};

} // namespace zt
