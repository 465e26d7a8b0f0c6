/*
 * Reduces a user record to the five values of a table row. deviceUserCells reads the fields under
 * several possible key names, fills in a missing number or name, and leaves the card to
 * maskedTmCard and the partitions to groupAccessText. The number has to be settled before the
 * name, because the fallback name contains it.
 */
#include "areas/devices/widgets/config/DeviceUserCells.h"

#include "api/envelope/JsonValues.h"
#include "areas/devices/config/DeviceConfigWording.h"
#include "areas/devices/config/DeviceRecordReaders.h"
#include "base/TextForm.h"

#include <QtCore/QStringList>

namespace zt {

using namespace Qt::Literals::StringLiterals;

namespace device_user_cells {

const QString kDash = QStringLiteral("—");

} // namespace device_user_cells

QString DeviceUserCells::toString() const
{
    return TextForm(*this).str();
}

QString maskedTmCard(const QString& card)
{
    const QString trimmed = card.trimmed();
    if (trimmed.isEmpty() || trimmed == u"-" || trimmed == device_user_cells::kDash)
        return device_user_cells::kDash;
    // Counted in characters as the reader sees them, so that a card of letters outside the
    // basic plane is neither cut in half nor shown longer than it is.
    const QList<uint> points = trimmed.toUcs4();
    // From here on the length counts code points, not UTF-16 units.
    const qsizetype length = points.size();
    if (length <= 4)
        return QString(length, u'*');
    // The length is at least 5 here, so the offset cannot fall before the start. The cast works
    // because uint and char32_t have the same size.
    const QString lastFour =
        QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()) + length - 4, 4);
    // Always four stars, so the mask does not give away the length: "12345" gives "****2345" and
    // "1234567" gives "****4567".
    if (length <= 7)
        return QStringLiteral("****") + lastFour;
    // One star for each hidden character: ten digits ending in 7890 give "******7890".
    return QString(length - 4, u'*') + lastFour;
}

QString groupAccessText(const QJsonValue& partitions, const QMap<int, QString>& partitionNames)
{
    QStringList names;
    for (int number : parsePartitionList(partitions, partitionNames))
        names.append(groupName(number, partitionNames));
    return names.isEmpty() ? device_user_cells::kDash : names.join(u", ");
}

DeviceUserCells deviceUserCells(const QJsonObject& user, int position,
                                const QMap<int, QString>& partitionNames)
{
    DeviceUserCells cells;
    cells.number =
        firstTextOf(user, {"num"_L1, "number"_L1, "userNum"_L1, "userNumber"_L1}).trimmed();
    // The position counts from 0 and the shown number from 1: the third row, position 2, gets "3",
    // and "User 3" if its name is missing too. A value of blanks alone counts as missing, because
    // it was trimmed.
    if (cells.number.isEmpty())
        cells.number = QString::number(position + 1);
    cells.name = firstTextOf(user, {"name"_L1, "userName"_L1, "username"_L1}).trimmed();
    // The device's own fallback, the same in every language.
    if (cells.name.isEmpty())
        cells.name = QStringLiteral("User ") + cells.number;
    cells.tmCard = maskedTmCard(firstTextOf(user, {"tmCard"_L1, "tmCardId"_L1, "tmKey"_L1}));
    cells.groupAccess = groupAccessText(user.value("partitions"_L1), partitionNames);
    cells.active = parseFlexibleBool(firstPresent(user, {"enabled", "active", "isActive"}), true);
    return cells;
}

} // namespace zt
