#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <optional>

namespace zt {

// How much of a QR code may be lost and still read: L about 7 %, H about 30 %.
enum class QrCorrection
{
    low,
    high,
};

// The dark and light modules of one QR code, row by row, without its quiet zone.
struct QrModules
{
    int size = 0;
    // size × size, true for a dark module.
    QList<bool> dark;

    bool at(int x, int y) const { return dark[y * size + x]; }
};

// The code of the text as UTF-8, the symbol size the smallest that holds it; none when the text
// is empty or too long for any QR code at that correction.
std::optional<QrModules> encodeQr(const QString& text, QrCorrection correction);

// The code drawn black on white in a square of side pixels, with margin pixels of white around
// it; each module square, the modules sharing the space left as evenly as whole pixels allow.
QImage drawQr(const QrModules& modules, int side, int margin);

// The code of the text at low correction on a 600 × 600 white square, as PNG bytes; none when the
// text cannot be a QR code.
std::optional<QByteArray> renderQrPng(const QString& text);

} // namespace zt
