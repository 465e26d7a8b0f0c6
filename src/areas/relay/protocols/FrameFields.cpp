/*
 * Writes numbers into frames as fields of fixed width, filling them from the right so that surplus
 * high digits fall away.
 */
#include "areas/relay/protocols/FrameFields.h"

namespace zt::frame {

namespace {
constexpr char kHex[] = "0123456789ABCDEF";
} // namespace

void appendLastDigits(QByteArray& out, qint64 n, int width)
{
    // Unsigned, so that the smallest qint64 has an absolute value too.
    quint64 value = n < 0 ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
    const qsizetype start = out.size();
    out.resize(start + width);
    // Taken after the resize, which may move the buffer.
    char* digits = out.data() + start;
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

// The four bytes must already exist, since nothing is resized here. For 0x12345 they become
// "2345".
void writeHex4(QByteArray& out, qsizetype at, unsigned n)
{
    char* digits = out.data() + at;
    for (int i = 3; i >= 0; --i) {
        digits[i] = kHex[n & 0xF];
        n >>= 4;
    }
}

} // namespace zt::frame
