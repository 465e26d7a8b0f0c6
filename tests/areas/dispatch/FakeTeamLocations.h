/*
 * Plays the far end of the team-locations socket without a network. Opening records the token,
 * then either throws or adds a Stream and hands out a Link that shares it; push() and lose() call
 * the listener which the dispatcher left in that Stream. They act on the newest stream alone and
 * need at least one opened before.
 */
#pragma once

#include "areas/dispatch/TeamLocationsLink.h"
#include "areas/dispatch/TeamLocationsOpenFailure.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace zt::testing {

// Team-locations sockets in memory: the test pushes frames, ends streams and sees what the
// dispatcher opened and closed.
class FakeTeamLocations : public TeamLocationsSocketOpener
{
public:
    // Owned jointly by the list and the Link, so a test can still read closed after the dispatcher
    // has destroyed its Link.
    struct Stream
    {
        TeamLocationsLink::Listener listener;
        bool listening = false;
        bool closed = false;
    };

    class Link : public TeamLocationsLink
    {
    public:
        explicit Link(std::shared_ptr<Stream> stream) : m_stream(std::move(stream)) {}
        // push() and lose() check listening first, so a stream whose Link is gone gets no more
        // calls.
        ~Link() override { m_stream->listening = false; }
        void listen(Listener listener) override
        {
            m_stream->listener = std::move(listener);
            m_stream->listening = true;
        }
        void stopListening() override
        {
            m_stream->listener = {};
            m_stream->listening = false;
        }
        // Only marks the stream; listening ends separately, through stopListening() or the
        // destructor.
        void close() override { m_stream->closed = true; }

    private:
        std::shared_ptr<Stream> m_stream;
    };

    std::unique_ptr<TeamLocationsLink> open(const QString& accessToken) override
    {
        tokens.append(accessToken);
        if (refusing)
            throw TeamLocationsOpenFailure(QStringLiteral("the address is refused"));
        streams.append(std::make_shared<Stream>());
        return std::make_unique<Link>(streams.last());
    }

    // The stream opened last.
    Stream& current() { return *streams.last(); }
    int listeningCount() const
    {
        int count = 0;
        for (const auto& stream : streams)
            count += stream->listening ? 1 : 0;
        return count;
    }
    void push(const QString& frame)
    {
        if (current().listening && current().listener.frame)
            current().listener.frame(frame);
    }
    // The stream breaks or ends, as the socket reports it.
    void lose()
    {
        if (current().listening && current().listener.lost)
            current().listener.lost(QStringLiteral("the test ended it"));
    }

    // Every open's token, refused ones too.
    QStringList tokens;
    QList<std::shared_ptr<Stream>> streams;
    bool refusing = false;
};

} // namespace zt::testing
