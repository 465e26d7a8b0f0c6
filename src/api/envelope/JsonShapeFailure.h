#pragma once

#include "base/Failure.h"

#include <QtCore/QString>

namespace zt {

// JSON of the service with a member of the wrong shape: a list that is not one, an element
// that is no object, a text where an object should be. The read fails as a whole, so that a
// half-read record never reaches a screen. It names the member ("events[2]", "type.name") or,
// for an answer that holds nothing usable, the answer's path; the message for the user is the
// reader's own and often empty. Its text form: "JsonShapeFailure(events[2]): ".
class JsonShapeFailure : public Failure
{
public:
    explicit JsonShapeFailure(QString key, QString message = {});

    // The member, or the answer's path, that has the wrong shape.
    const QString& key() const { return m_key; }

    bool operator==(const JsonShapeFailure&) const = default;

private:
    QString m_key;
};

} // namespace zt
