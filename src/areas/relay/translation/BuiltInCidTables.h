#pragma once

#include "areas/relay/model/CidCodeRule.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>
#include <utility>

namespace zt {

// The back end's event codes that have a Contact ID rule without any configuration.
const QHash<QString, CidCodeRule>& builtInEventRules();

// The Contact ID keys (E130, R401) the console knows, with their descriptions, in the order the
// code-rule screens list them. The descriptions are Russian in every UI language: they are the
// receivers' own vocabulary.
const QList<std::pair<QString, QString>>& builtInCidTable();

// A rule for every key of builtInCidTable(), derived from the key itself.
const QHash<QString, CidCodeRule>& builtInCidRules();

// The rule an event code has without any configuration: its rule of builtInEventRules(), else,
// for a Contact ID key such as R401, the rule the key itself gives. The code is matched exactly,
// as the tables' keys are written.
std::optional<CidCodeRule> builtInRuleFor(const QString& eventCode);

// The description builtInCidTable() holds for the code and qualifier, or the empty text.
QString cidDescriptionFor(int code, bool restore);
bool isKnownCid(int code, bool restore);

} // namespace zt
