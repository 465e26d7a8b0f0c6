#include "base/TextRoom.h"

#include <algorithm>

namespace zt {

namespace {

constexpr QChar kZeroWidthSpace(0x200B);
constexpr QChar kEllipsis(0x2026);
// Longer than the words of names and addresses, so that those wrap where they always did.
constexpr qsizetype kLongestWord = 40;
// Short enough to fit the narrowest column that wraps.
constexpr qsizetype kChunk = 20;

bool breaksRun(QChar c)
{
    return c.isSpace() || c == kZeroWidthSpace;
}

// A break before this character would part it from the one it belongs to.
bool clingsToPrevious(QChar c)
{
    return c.isLowSurrogate() || c.isMark();
}

} // namespace

QString cutToRoom(const QString& text, qsizetype room)
{
    if (text.size() <= room)
        return text;
    if (room <= 0)
        return {};
    qsizetype kept = room - 1;
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + kEllipsis;
}

QString breakableText(const QString& text)
{
    qsizetype run = 0;
    qsizetype longest = 0;
    for (const QChar c : text) {
        run = breaksRun(c) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    if (longest <= kLongestWord)
        return text;

    QString out;
    out.reserve(text.size() + text.size() / kChunk + 1);
    qsizetype at = 0;
    while (at < text.size()) {
        if (breaksRun(text.at(at))) {
            out.append(text.at(at++));
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && !breaksRun(text.at(end)))
            ++end;
        if (end - at <= kLongestWord) {
            out.append(QStringView(text).sliced(at, end - at));
            at = end;
            continue;
        }
        qsizetype chunk = 0;
        for (; at < end; ++at) {
            const QChar c = text.at(at);
            if (chunk >= kChunk && !clingsToPrevious(c)) {
                out.append(kZeroWidthSpace);
                chunk = 0;
            }
            out.append(c);
            ++chunk;
        }
    }
    return out;
}

QString roomText(const QString& text, qsizetype room)
{
    return breakableText(cutToRoom(text, room));
}

} // namespace zt
