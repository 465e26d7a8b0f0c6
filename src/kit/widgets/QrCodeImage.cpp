#include "kit/widgets/QrCodeImage.h"

#include <QtCore/QBuffer>
#include <QtGui/QPainter>

#include <qrencode.h>

#include <memory>

namespace zt {

std::optional<QrModules> encodeQr(const QString& text, QrCorrection correction)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty())
        return std::nullopt;
    const QRecLevel level = correction == QrCorrection::high ? QR_ECLEVEL_H : QR_ECLEVEL_L;
    // As bytes: every character, a line break or an emoji included, stays as it was typed.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(utf8.size()),
                          reinterpret_cast<const unsigned char*>(utf8.constData()), 0, level),
        &QRcode_free);
    if (!code)
        return std::nullopt;
    QrModules modules;
    modules.size = code->width;
    modules.dark.reserve(code->width * code->width);
    for (int i = 0; i < code->width * code->width; ++i)
        modules.dark.append((code->data[i] & 1) != 0);
    return modules;
}

QImage drawQr(const QrModules& modules, int side, int margin)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (modules.size <= 0)
        return image;
    const int inner = side - 2 * margin;
    if (inner < modules.size)
        return image;
    // Whole pixels per module, the rest split around the code, so that every module is square.
    const int cell = inner / modules.size;
    const int offset = margin + (inner - cell * modules.size) / 2;
    QPainter painter(&image);
    for (int y = 0; y < modules.size; ++y) {
        for (int x = 0; x < modules.size; ++x) {
            if (modules.at(x, y))
                painter.fillRect(offset + x * cell, offset + y * cell, cell, cell, Qt::black);
        }
    }
    return image;
}

std::optional<QByteArray> renderQrPng(const QString& text)
{
    const std::optional<QrModules> modules = encodeQr(text, QrCorrection::low);
    if (!modules)
        return std::nullopt;
    // A quiet zone of four modules' worth keeps every reader happy.
    const QImage image = drawQr(*modules, 600, 600 * 4 / (modules->size + 8));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

} // namespace zt
