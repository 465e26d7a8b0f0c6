#pragma once

#include "areas/dispatch/TeamRowLook.h"

#include <QtCore/QRectF>
#include <QtCore/QStringList>
#include <QtGui/QFont>

class QPainter;

namespace zt {

// A team's current task under its row: the status label (TeamStatusLabel) in the task's colour
// with the minutes to arrival on the right, then the address; on the colour at 8 % with an
// outline at 22 %, corners of 8. With a painter it draws into the width at the top left;
// either way it answers its height.
// A text it cuts goes whole into cut, when given.
qreal teamTaskCard(QPainter* painter, const TeamTaskLook& task, const QPointF& at, qreal width,
                   const QFont& base, QStringList* cut = nullptr);

} // namespace zt
