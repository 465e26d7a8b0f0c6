/*
 * Keeps one object id and one tab index among the UI choices. Both are written in a single call,
 * and the index is read back only when the stored id matches.
 */
#include "areas/objects/ObjectCardTabChoice.h"

#include "app/UiChoicesNotifier.h"
#include "areas/objects/ObjectsKeys.h"

namespace zt {

void chooseObjectCardTab(UiChoicesNotifier& choices, const QString& objectId, int tab)
{
    choices.setUiChoices({{uichoice::objectDetailOwner, objectId}, {uichoice::objectDetail, tab}});
}

int objectCardTab(const UiChoicesNotifier& choices, const QString& objectId)
{
    if (choices.readUiChoice(uichoice::objectDetailOwner, QString()) != objectId)
        return 0;
    return choices.readUiChoice(uichoice::objectDetail, 0);
}

} // namespace zt
