#pragma once

#include <QtCore/QString>

namespace zt {

class UiChoicesNotifier;

// The object card remembers its tab for one object only: the last one whose tab was chosen.
// Choosing a tab makes that object the owner of the choice.
void chooseObjectCardTab(UiChoicesNotifier& choices, const QString& objectId, int tab);

// The tab to open the card of an object with: the remembered one for the owner, else the first.
int objectCardTab(const UiChoicesNotifier& choices, const QString& objectId);

} // namespace zt
