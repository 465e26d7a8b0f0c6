#pragma once

#include "areas/relay/codelist/CidCodeEditInput.h"
#include "base/Enumeration.h"
#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// What the line under the Contact ID field says: no number typed yet, the description of a code
// the built-in CID table knows, or a warning that the receiver will not know it. The warning
// does not block the save.
ZT_ENUM(CidCodeHintKind, noNumber, known, missing)

struct CidCodeHint
{
    CidCodeHintKind kind = CidCodeHintKind::noNumber;
    // In the UI language of the moment it was made.
    QString text;

    ZT_VALUE(CidCodeHint, kind, text);
};

// The fields of the dialog of one code's Contact ID rule as typed, and what follows from them
// at every change. The Contact ID text is read trimmed, so " 7 " is code 7 (E007); blanks inside,
// letters or a sign-less fraction read as no number.
struct CidCodeForm
{
    QString eventCodeText;
    QString cidText;
    bool restore = false;
    bool forward = true;

    static constexpr int kMaxCode = 999;

    // The key or nothing, the rule's code in plain decimal (132, not 0132), its qualifier and
    // its enabled flag; E and forwarded without a rule.
    static CidCodeForm openedWith(const CidCodeEditInput& input);

    // The Contact ID text trimmed and read as an integer; none when it does not read as one.
    std::optional<int> code() const;
    // The event code text trimmed and in upper case.
    QString eventCode() const;
    // A code from 0 to kMaxCode and an event code that is not empty.
    bool isValid() const;
    // What "Save" answers; none while the form is not valid.
    std::optional<CidCodeEditResult> result() const;
    CidCodeHint hint() const;

    ZT_VALUE(CidCodeForm, eventCodeText, cidText, restore, forward);
};

} // namespace zt
