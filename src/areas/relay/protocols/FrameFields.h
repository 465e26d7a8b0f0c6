#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace zt::frame {

// Appends |n| in decimal, left-padded with "0" to width digits; a longer number keeps only its
// last width digits (zone 1234 in width 3 is 234, zone -5 is 005).
void appendLastDigits(QByteArray& out, qint64 n, int width);

// Writes the last four upper-case hexadecimal digits of n over the four bytes of out from
// position at.
void writeHex4(QByteArray& out, qsizetype at, unsigned n);

} // namespace zt::frame
