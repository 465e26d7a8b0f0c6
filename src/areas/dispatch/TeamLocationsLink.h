#pragma once

#include <QtCore/QString>

#include <functional>
#include <memory>

namespace zt {

// One open team-locations socket, seen from the dispatcher: frames come in, the stream ends,
// and the console closes it. The console never sends on it.
class TeamLocationsLink
{
public:
    struct Listener
    {
        // Every text frame, in arrival order.
        std::function<void(const QString&)> frame;
        // An error on the stream or its end, with what the socket says of it for the log (never
        // the address); heard at most once.
        std::function<void(const QString& why)> lost;
    };

    virtual ~TeamLocationsLink() = default;
    // Attaches the one listener; a second replaces the first.
    virtual void listen(Listener listener) = 0;
    // Detaches the listener: nothing more is heard, whatever the socket still does.
    virtual void stopListening() = 0;
    // Closes the console's side; a failure to do so changes nothing.
    virtual void close() = 0;
};

// Opens the team-locations socket with a token. Throws TeamLocationsOpenFailure
// (TeamLocationsOpenFailure.h) when it cannot be opened; otherwise the socket is opening, and a
// failed handshake arrives as its loss.
class TeamLocationsSocketOpener
{
public:
    virtual ~TeamLocationsSocketOpener() = default;
    virtual std::unique_ptr<TeamLocationsLink> open(const QString& accessToken) = 0;
};

} // namespace zt
