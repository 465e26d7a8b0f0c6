#pragma once

#include <QtCore/QString>
#include <QtCore/QUrlQuery>

namespace zt {

// An id as one segment of a REST path: every character that could end the segment or start a
// query ("/", "?", "#", "%", blanks) is percent-encoded, so an id can never reach another path.
QString pathSegment(const QString& id);

// Adds key=value with the value as one encoded query value: QUrlQuery alone leaves "+" as it is,
// which servers read as a blank, and decodes a "%41" in the value into "A".
void addQueryValue(QUrlQuery& query, const QString& key, const QString& value);

} // namespace zt
