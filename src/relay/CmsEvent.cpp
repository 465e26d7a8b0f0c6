#include "relay/CmsEvent.h"

#include "ui/TextForm.h"

namespace zt {

QString CmsEvent::qualifiedCode() const
{
    return (restore ? u'R' : u'E') + QStringLiteral("%1").arg(code, 3, 10, QChar(u'0'));
}

QString CmsEvent::toString() const
{
    return QStringLiteral("CmsEvent(объект=") + objectNumber + QStringLiteral(", ") +
           qualifiedCode() + QStringLiteral(", раздел=") + QString::number(partition) +
           QStringLiteral(", шлейф=") + QString::number(zone) + QStringLiteral(", источник=") +
           textValue(sourceCode) + u')';
}

size_t qHash(const CmsEvent& event, size_t seed)
{
    // Qt has no hash for std::optional; the presence flag keeps an absent value apart from an
    // empty one, as equality does.
    seed = qHashMulti(seed, event.id, event.createdAt, event.eventAt.has_value(),
                      event.eventAt.value_or(QDateTime()), event.objectNumber, event.code,
                      event.restore, event.partition, event.zone);
    for (const auto* text : {&event.hubId, &event.sourceCode, &event.description})
        seed = qHashMulti(seed, text->has_value(), text->value_or(QString()));
    return qHashMulti(seed, event.linkTest);
}

} // namespace zt
