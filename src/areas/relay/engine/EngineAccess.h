#pragma once

namespace zt {

class Ref;
struct RelayState;

// What the parts of the forwarding engine may do beyond the controller's public face: replace
// the state it publishes, and read the providers of the scope it was built in. The controller
// hands it to the parts it owns and to nobody else, so that the state has one publisher.
class EngineAccess
{
public:
    virtual ~EngineAccess() = default;

    // A state equal to the current one notifies nobody.
    virtual void publish(RelayState next) = 0;
    virtual Ref& scope() const = 0;
};

} // namespace zt
