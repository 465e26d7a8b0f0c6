#pragma once

#include "areas/relay/translation/CidSuggestion.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// Proposes a Contact ID rule for an event code from the code's own words, else from its
// catalogue severity. Stateless: the same code and severity always give the same rule.
class CidCodeSuggester
{
public:
    // The code is trimmed and upper-cased first; an empty code, or one that neither a word nor
    // the severity tells anything about, gets none.
    static std::optional<CidSuggestion> suggest(const QString& eventCode, const QString& severity);
};

// Whether a piece of the upper-case code between non-alphanumerics is the word, or the word
// with one of the endings ED, D, S, ING: ARMED and ARMING hold ARM, DISARM and FIREWALL do not.
bool matchesCodeWord(const QString& code, const QString& word);
// Whether the code holds RESTORE, CLEARED, ONLINE, OK or another word of a restore.
bool hasRestoreWord(const QString& code);

} // namespace zt
