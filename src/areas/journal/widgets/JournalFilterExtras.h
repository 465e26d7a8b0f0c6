#pragma once

#include "kit/screen/Screen.h"

#include <QtCore/QList>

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

    // The names that get a chip, exactly as the dictionary spells them.
    static bool isCategoryName(const QString& name);

protected:
    void start() override;

private:
    void showTypes(const JournalState& state);

    ProviderScope& m_scope;
    WrapLayout* m_chips;
};

} // namespace zt
