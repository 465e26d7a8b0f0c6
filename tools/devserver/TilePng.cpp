/*
 * Draws a labelled map tile into a fixed pixel buffer and encodes it as PNG. tilePng paints grid
 * and edge on a Canvas already filled with the ground colour, picks the largest text scale that
 * fits, and has the label drawn last so that it lies on top. The canvas then hands its rows, in
 * the form PNG stores them, to rgbPng.
 */
#include "devserver/TilePng.h"

#include "devserver/PngWriter.h"

#include <QtCore/QString>

#include <algorithm>
#include <array>

namespace zt::dev {

namespace {

constexpr int kSide = 256;
constexpr int kGrid = 32;

struct Rgb
{
    quint8 r, g, b;
};
constexpr Rgb kGround{0xF2, 0xEF, 0xE9};
constexpr Rgb kGridLine{0xD6, 0xD2, 0xCA};
constexpr Rgb kEdge{0xA8, 0xA4, 0x9C};
constexpr Rgb kInk{0x33, 0x33, 0x33};

// Digits and the slash, five columns by seven rows.
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
// Returns 35 characters, row after row without separators, where '#' is ink. The pixel at a row
// and column is at index row * 5 + column.
const char* glyph(QChar c)
{
    // The seven strings of a digit join into one literal, and the comma after them ends it. The
    // order matters, as the digit's value is the index.
    static const char* digits[] = {
        // 0
        " ### "
        "#   #"
        "#  ##"
        "# # #"
        "##  #"
        "#   #"
        " ### ",
        // 1
        "  #  "
        " ##  "
        "  #  "
        "  #  "
        "  #  "
        "  #  "
        " ### ",
        // 2
        " ### "
        "#   #"
        "    #"
        "   # "
        "  #  "
        " #   "
        "#####",
        // 3
        "#####"
        "   # "
        "  #  "
        "   # "
        "    #"
        "#   #"
        " ### ",
        // 4
        "   # "
        "  ## "
        " # # "
        "#  # "
        "#####"
        "   # "
        "   # ",
        // 5
        "#####"
        "#    "
        "#### "
        "    #"
        "    #"
        "#   #"
        " ### ",
        // 6
        "  ## "
        " #   "
        "#    "
        "#### "
        "#   #"
        "#   #"
        " ### ",
        // 7
        "#####"
        "    #"
        "   # "
        "  #  "
        " #   "
        " #   "
        " #   ",
        // 8
        " ### "
        "#   #"
        "#   #"
        " ### "
        "#   #"
        "#   #"
        " ### ",
        // 9
        " ### "
        "#   #"
        "#   #"
        " ####"
        "    #"
        "   # "
        " ##  ",
    };
    if (c.isDigit())
        return digits[c.digitValue()];
    // Whatever is not a digit is drawn as the slash, the one other character a label needs.
    return "    #"
           "    #"
           "   # "
           "  #  "
           " #   "
           "#    "
           "#    ";
}

class Canvas
{
public:
    Canvas() { m_pixels.fill(kGround); }

    void set(int x, int y, Rgb colour)
    {
        // Drops points outside the tile, so callers can draw past the border without writing
        // outside the buffer.
        if (x >= 0 && x < kSide && y >= 0 && y < kSide)
            m_pixels[size_t(y) * kSide + size_t(x)] = colour;
    }

    void write(const QString& text, int scale)
    {
        // Each character takes six columns, one of them a gap, and the gap after the last is taken
        // off. "0/0/0" at scale 4 is 5 * 6 * 4 - 4 = 116 pixels wide and starts at x = 70.
        const int width = int(text.size()) * (kGlyphWidth + 1) * scale - scale;
        const int left = (kSide - width) / 2;
        const int top = (kSide - kGlyphHeight * scale) / 2;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char* shape = glyph(text.at(i));
            for (int row = 0; row < kGlyphHeight; ++row) {
                for (int column = 0; column < kGlyphWidth; ++column) {
                    if (shape[row * kGlyphWidth + column] != '#')
                        continue;
                    const int x = left + (int(i) * (kGlyphWidth + 1) + column) * scale;
                    for (int dy = 0; dy < scale; ++dy) {
                        for (int dx = 0; dx < scale; ++dx)
                            set(x + dx, top + row * scale + dy, kInk);
                    }
                }
            }
        }
    }

    // Each row behind filter byte 0 (none), as PNG's image data wants it.
    QByteArray scanlines() const
    {
        QByteArray out;
        // Each row is 256 * 3 + 1 = 769 bytes, 196864 in all.
        out.reserve(kSide * (kSide * 3 + 1));
        for (int y = 0; y < kSide; ++y) {
            out.append('\0');
            for (int x = 0; x < kSide; ++x) {
                const Rgb& pixel = m_pixels[size_t(y) * kSide + size_t(x)];
                out.append(char(pixel.r)).append(char(pixel.g)).append(char(pixel.b));
            }
        }
        return out;
    }

private:
    std::array<Rgb, size_t(kSide) * kSide> m_pixels;
};

} // namespace

QByteArray tilePng(int z, int x, int y)
{
    Canvas canvas;
    for (int i = 0; i < kSide; ++i) {
        // Lines fall at 32, 64 and so on up to 224; zero is left to the edge.
        for (int line = kGrid; line < kSide; line += kGrid) {
            canvas.set(line, i, kGridLine);
            canvas.set(i, line, kGridLine);
        }
        // Two pixels thick on each side: 0 and 1, 254 and 255.
        for (const int edge : {0, 1, kSide - 2, kSide - 1}) {
            canvas.set(edge, i, kEdge);
            canvas.set(i, edge, kEdge);
        }
    }
    const QString label = QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y);
    // Leaves 16 pixels free across the width. A label of 12 characters gets 240 / 72 = 3, while
    // one of 5 would get 8 and is held to 4. The lower bound keeps a very long label from reaching
    // scale 0 and vanishing.
    const int room = (kSide - 16) / (int(label.size()) * (kGlyphWidth + 1));
    canvas.write(label, std::clamp(room, 1, 4));

    return rgbPng(kSide, kSide, canvas.scanlines());
}

} // namespace zt::dev
