/*
 * Turns the text typed for a test event into a request, or into none. Only the object number and
 * the code can prevent a request; partition and zone fall back to 0.
 */
#include "areas/relay/model/TestEventRequest.h"

#include "base/TextForm.h"

namespace zt {

namespace {

// Digits with an optional sign, nothing else: "12", "-3", "+7"; not "1e3", "0x1f" or "1 2".
std::optional<int> typedWholeNumber(const QString& typed)
{
    bool ok = false;
    // Base 10 reads "010" as 10, not as octal. Empty text and numbers beyond the range of int fail
    // too.
    const int value = typed.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<TestEventRequest> TestEventRequest::fromTyped(const QString& objectNumber,
                                                            const QString& code,
                                                            const QString& partition,
                                                            const QString& zone, bool restore)
{
    const QString number = objectNumber.trimmed();
    const std::optional<int> cid = typedWholeNumber(code);
    // Codes "0" and "999" pass, "-1" and "1000" do not. The test for a missing value must come
    // before cid is dereferenced.
    if (number.isEmpty() || !cid || *cid < 0 || *cid > maxCode)
        return std::nullopt;
    return TestEventRequest{number, *cid, restore, typedWholeNumber(partition).value_or(0),
                            typedWholeNumber(zone).value_or(0)};
}

QString TestEventRequest::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
