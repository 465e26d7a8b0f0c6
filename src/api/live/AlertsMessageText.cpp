/*
 * Writes the pairs by hand into one object, running keys and values alike through compactJson; no
 * pairs give "{}".
 */
#include "api/live/AlertsMessageText.h"

#include "api/envelope/JsonValues.h"

namespace zt {

QString alertsMessageText(const AlertsMessage& message)
{
    QString text = QStringLiteral("{");
    for (const auto& [key, value] : message) {
        if (text.size() > 1)
            text += u',';
        text += compactJson(key) + u':' + compactJson(value);
    }
    text += u'}';
    return text;
}

} // namespace zt
