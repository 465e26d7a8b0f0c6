#include "kit/VectorImage.h"

#include <QtCore/QString>

namespace zt {

bool isVectorImage(QStringView address, const QByteArray& bytes)
{
    if (address.contains(u".svg", Qt::CaseInsensitive))
        return true;
    const QString head = QString::fromUtf8(bytes.left(64));
    qsizetype start = 0;
    // A byte-order mark counts as white space here: editors put one in front of XML.
    while (start < head.size() && (head.at(start).isSpace() || head.at(start) == QChar(0xFEFF)))
        ++start;
    const QStringView opening = QStringView(head).mid(start);
    return opening.startsWith(u"<svg", Qt::CaseInsensitive) ||
           opening.startsWith(u"<?xml", Qt::CaseInsensitive);
}

} // namespace zt
