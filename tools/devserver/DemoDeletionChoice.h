#pragma once

#include <QtCore/QString>

#include <optional>

namespace zt::dev {

struct ReceivedRequest;

// What a DELETE "noda/objects/<id>" asks for. The console sends "hard", "wipeDevice" and
// "reason" twice, as query parameters and as the JSON body, so that a back end reading either
// finds them; the double reads both, as a strict service would.
struct DemoDeletionChoice
{
    bool hard = false;
    bool wipeDevice = false;
    // Empty when none was given.
    QString reason;

    bool operator==(const DemoDeletionChoice&) const = default;
};

// The choice, or why the request is malformed: a flag that is not "true"/"false" (a JSON bool
// in the body), a body that is not a JSON object, a reason that is not a text, or a query and a
// body that both carry the choice and disagree on any of the three (one naming a key the other
// leaves out included). A request that carries it in one place only is read from there; one
// that carries it nowhere deletes into the bin without the device reset.
struct DemoDeletionReading
{
    std::optional<DemoDeletionChoice> choice;
    QString refusal;
};
DemoDeletionReading readDemoDeletionChoice(const ReceivedRequest& request);

} // namespace zt::dev
