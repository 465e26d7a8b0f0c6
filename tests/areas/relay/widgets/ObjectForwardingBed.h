#pragma once

#include "RelayPageBed.h"
#include "api/access/Privileges.h"
#include "areas/relay/model/ForwardedObject.h"
#include "areas/relay/support/ReceiverBuilder.h"

namespace zt::testing {

// The operator's rights as a test sets them.
class ScriptedPrivileges : public PrivilegesNotifier
{
public:
    void setReadOnly(bool readOnly)
    {
        PrivilegesState next = state();
        next.readonlyOperator = readOnly;
        setState(next);
    }

protected:
    PrivilegesState build() override { return PrivilegesState{{}, true, true, false}; }
};

// The forwarding page's bed with the operator's rights in the test's hands.
struct ObjectForwardingBed : RelayPageBed
{
    ObjectForwardingBed()
        : RelayPageBed(
              {privilegesProvider.overrideWith([]() -> std::shared_ptr<PrivilegesNotifier> {
                  return std::make_shared<ScriptedPrivileges>();
              })})
    {
    }

    ScriptedPrivileges& privileges()
    {
        return static_cast<ScriptedPrivileges&>(scope->notifier(privilegesProvider));
    }
};

// A receiver that starts no channel.
inline ReceiverConfig quietReceiver(const QString& id, const QString& name)
{
    return ReceiverBuilder(id).named(name).with([](ReceiverConfig& r) { r.enabled = false; });
}

} // namespace zt::testing
