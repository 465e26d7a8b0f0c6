/*
 * Guesses a rule for an event code in three steps, and the first that answers ends the search: the
 * exact built-in event rules, then the words in the code, then the severity. Word matching cuts
 * the code into pieces and compares each piece with a word and its allowed endings. The words of a
 * restore set the qualifier on their own, apart from the choice of number. The two free functions
 * offer the same matching to other callers, who must pass upper-case text.
 */
#include "areas/relay/translation/CidCodeSuggester.h"

#include "areas/relay/translation/BuiltInCidTables.h"
#include "l10n/texts/MessageTexts.h"

#include <QtCore/QStringList>

namespace zt {

namespace {

// The number carries no qualifier; suggest() works that out separately.
struct CodeWord
{
    const char* word;
    int cid;
};

// Searched in this order: the first word the code holds wins, so GAS_LEAK is a gas alarm and
// not a leak, and FIRE_ALARM a fire rather than a plain alarm.
constexpr CodeWord kCodeWords[] = {
    {"FIRE", 110},       {"SMOKE", 111},    {"GAS", 151},     {"LEAK", 154},
    {"FLOOD", 154},      {"WATER", 154},    {"PANIC", 120},   {"DURESS", 121},
    {"MEDICAL", 100},    {"GLASS", 131},    {"DOOR", 134},    {"MOTION", 132},
    {"INTRUSION", 132},  {"BURGLARY", 132}, {"TAMPER", 383},  {"CASE", 383},
    {"BATTERY", 302},    {"POWER", 301},    {"OFFLINE", 350}, {"LOST", 142},
    {"CONNECTION", 350}, {"NETWORK", 350},  {"JAM", 344},     {"MALFUNCTION", 380},
    {"FAULT", 380},      {"ERROR", 380},    {"TEST", 602},    {"ARM", 401},
    {"DISARM", 401},     {"ALARM", 132},
};

constexpr const char* kRestoreWords[] = {"RESTORE", "RESTORED", "CLEARED", "CLOSED",
                                         "ONLINE",  "OK",       "NORMAL",  "END"};

// At most one ending is taken and the word itself is not respelled: ALARMS holds ALARM, but
// JAMMING does not hold JAM, as "MING" is left over.
constexpr const char* kWordEndings[] = {"ED", "D", "S", "ING"};

// Arming and disarming share the code; the qualifier tells them apart: R401 is arming by a
// user, E401 disarming.
constexpr int kOpeningClosingCid = 401;
// The fallbacks by severity, with the same numbers as the ALARM and FAULT rows above.
constexpr int kAlarmCid = 132;
constexpr int kFaultCid = 380;

// Everything else separates pieces, lower-case and Cyrillic letters included.
bool isCodeCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The runs of A-Z and 0-9, case-sensitive: the code is already upper case.
QStringList codePieces(const QString& code)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : code) {
        if (isCodeCharacter(c)) {
            // The check for an empty piece keeps a run of separators from adding empty entries:
            // "ZONE__FIRE-2" gives ZONE, FIRE and 2.
            piece.append(c);
        } else if (!piece.isEmpty()) {
            pieces.append(piece);
            piece.clear();
        }
    }
    // The last piece has no separator after it to close it.
    if (!piece.isEmpty())
        pieces.append(piece);
    return pieces;
}

bool pieceHoldsWord(const QString& piece, QLatin1StringView word)
{
    if (piece == word)
        return true;
    if (!piece.startsWith(word))
        return false;
    const QStringView rest = QStringView(piece).mid(word.size());
    for (const char* ending : kWordEndings) {
        if (rest == QLatin1StringView(ending))
            return true;
    }
    return false;
}

bool holdsWord(const QStringList& pieces, QLatin1StringView word)
{
    for (const QString& piece : pieces) {
        if (pieceHoldsWord(piece, word))
            return true;
    }
    return false;
}

bool holdsRestoreWord(const QStringList& pieces)
{
    for (const char* word : kRestoreWords) {
        if (holdsWord(pieces, QLatin1StringView(word)))
            return true;
    }
    return false;
}

} // namespace

bool matchesCodeWord(const QString& code, const QString& word)
{
    // Held in a variable because the view only points at the bytes and would dangle over a
    // temporary.
    const QByteArray latin = word.toLatin1();
    return holdsWord(codePieces(code), QLatin1StringView(latin));
}

bool hasRestoreWord(const QString& code)
{
    return holdsRestoreWord(codePieces(code));
}

std::optional<CidSuggestion> CidCodeSuggester::suggest(const QString& eventCode,
                                                       const QString& severity)
{
    const QString code = eventCode.trimmed().toUpper();
    if (code.isEmpty())
        return std::nullopt;
    // Comes before the words because the table is more exact: TEST_EVENT is 601 here, while the
    // word TEST would give 602.
    if (auto it = builtInEventRules().constFind(code); it != builtInEventRules().constEnd())
        return CidSuggestion{it->withEnabled(true), MessageTexts::suggestionFromDefaultTable()};

    const QStringList pieces = codePieces(code);
    const bool restore = holdsRestoreWord(pieces);
    // The outer loop runs over the words, so their order decides and not the place in the code:
    // LOW_BATTERY_ALARM becomes 302, since BATTERY stands before ALARM.
    for (const CodeWord& row : kCodeWords) {
        const QLatin1StringView word(row.word);
        if (!holdsWord(pieces, word))
            continue;
        // For 401 the restore words are ignored: AUTO_ARMED gives R401 and DISARM_OK still E401.
        // For other numbers they decide, so SMOKE_CLEARED gives R111.
        const bool qualifier = row.cid == kOpeningClosingCid
                                   ? !holdsWord(pieces, QLatin1StringView("DISARM"))
                                   : restore;
        return CidSuggestion{CidCodeRule{row.cid, qualifier, true},
                             MessageTexts::suggestionByCodeWord().arg(word)};
    }

    // The severity is upper-cased but, unlike the code, not trimmed.
    const QString level = severity.toUpper();
    // The restore words still count here: ZONE_RESTORED with a critical severity becomes R132.
    if (level == QLatin1StringView("CRITICAL"))
        return CidSuggestion{CidCodeRule{kAlarmCid, restore, true},
                             MessageTexts::suggestionByCriticalSeverity()};
    if (level == QLatin1StringView("ERROR") || level == QLatin1StringView("WARNING"))
        return CidSuggestion{CidCodeRule{kFaultCid, restore, true},
                             MessageTexts::suggestionBySeverity()};
    return std::nullopt;
}

} // namespace zt
