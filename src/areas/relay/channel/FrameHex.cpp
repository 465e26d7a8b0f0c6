/*
 * Turns raw frame bytes into log text, testing for one repeated byte before the length cut, so 300
 * equal bytes are still counted in full.
 */
#include "areas/relay/channel/FrameHex.h"

#include "areas/relay/texts/ChannelSessionTexts.h"

#include <algorithm>

namespace zt {

namespace {

constexpr qsizetype kShownBytes = 256;

void appendByte(QString& out, char byte)
{
    // Plain char may be signed: 0xff would then be -1 and its shift would index kHex below zero.
    // Unsigned, it gives 15 and 15, "<0xff>".
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 32 && value <= 126) {
        out.append(QChar(value));
        return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out.append(QStringLiteral("<0x"));
    out.append(QChar(kHex[value >> 4]));
    out.append(QChar(kHex[value & 0x0f]));
    out.append(u'>');
}

} // namespace

QString formatFrameHex(QByteArrayView bytes)
{
    QString out;
    if (bytes.isEmpty())
        return out;
    const char first = bytes.front();
    if (bytes.size() >= 2 &&
        std::all_of(bytes.begin(), bytes.end(), [first](char c) { return c == first; })) {
        appendByte(out, first);
        out.append(QStringLiteral(" ×") + QString::number(bytes.size()));
        return out;
    }
    const qsizetype shown = std::min(bytes.size(), kShownBytes);
    // Only a starting size: an escaped byte takes six characters, so the text may grow past it.
    out.reserve(shown);
    for (qsizetype i = 0; i < shown; ++i)
        appendByte(out, bytes[i]);
    if (bytes.size() > kShownBytes)
        out.append(ChannelSessionTexts::moreBytes().arg(bytes.size() - kShownBytes));
    return out;
}

} // namespace zt
