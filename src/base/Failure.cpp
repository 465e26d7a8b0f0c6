/*
 * Composes a failure's text once, at construction, so that what() merely returns a pointer.
 */
#include "base/Failure.h"

#include <utility>

namespace zt {

Failure::Failure(const char* type, const QString& detail, QString message,
                 const std::optional<QString>& serverMessage)
    : m_message(std::move(message))
{
    // Uses m_message because the parameter has been moved from.
    QString text = QString::fromLatin1(type) + u'(' + detail + QStringLiteral("): ") + m_message;
    // Tests presence only: an empty server message still adds " [server: ]".
    if (serverMessage)
        text += QStringLiteral(" [server: ") + *serverMessage + u']';
    m_what = text.toUtf8();
}

Failure::Failure(QString message, const QString& text)
    : m_message(std::move(message)), m_what(text.toUtf8())
{
}

} // namespace zt
