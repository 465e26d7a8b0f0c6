/*
 * Puts a caption above a text input and hides from callers which of two Qt editors is behind it.
 * The line limit given at construction picks the editor for good: a QLineEdit for one line, a
 * QPlainTextEdit for more. Reads, writes and focus go through whichever pointer is set, and the
 * change signals of both end in the same callback. The taller editor also refits its height on
 * each change.
 */
#include "areas/objects/widgets/info/ObjectInfoTextField.h"

#include "base/Palette.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QTextDocument>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include <algorithm>

namespace zt {

QString objectInfoInputStyle(const QString& widgetClass)
{
    return widgetClass +
           QStringLiteral(" { background: transparent; color: white; border: none; padding: 0;"
                          " }");
}

QFont objectInfoInputFont(const QFont& base)
{
    QFont font = base;
    font.setPixelSize(15);
    return font;
}

// A limit of 0 or less becomes 1 and so gives the one-line editor. This also keeps the upper bound
// in fitLines from falling below its lower bound of 1.
ObjectInfoTextField::ObjectInfoTextField(const QString& label, const QString& text,
                                         const QString& hint, int maxLines, QWidget* parent)
    : Surface(parent), m_maxLines(std::max(1, maxLines))
{
    setFill(colourAt(palette::dialogSurface));
    setRadius(8);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(6);
    column->addWidget(makeLabel(label, 14, QFont::Normal, colourAt(palette::secondaryText), this));
    QPalette hintPalette;
    hintPalette.setColor(QPalette::PlaceholderText, colourAt(palette::mutedText));
    if (m_maxLines == 1) {
        m_line = new QLineEdit(text, this);
        m_line->setStyleSheet(objectInfoInputStyle(QStringLiteral("QLineEdit")));
        m_line->setFont(objectInfoInputFont(m_line->font()));
        m_line->setPlaceholderText(hint);
        m_line->setPalette(hintPalette);
        m_line->setAccessibleName(label);
        // The callback is looked up when the text changes, so it can be set after construction or
        // left empty.
        QObject::connect(m_line, &QLineEdit::textChanged, this, [this] {
            if (m_onChange)
                m_onChange();
        });
        column->addWidget(m_line);
        return;
    }
    m_lines = new QPlainTextEdit(this);
    m_lines->setStyleSheet(objectInfoInputStyle(QStringLiteral("QPlainTextEdit")));
    m_lines->setFont(objectInfoInputFont(m_lines->font()));
    m_lines->setPlaceholderText(hint);
    m_lines->setPalette(hintPalette);
    m_lines->setAccessibleName(label);
    // Tab leaves the field as it leaves a one-line one: the form is used from the keyboard.
    m_lines->setTabChangesFocus(true);
    // The document's own margin would add to the height that fitLines works out from the line
    // count.
    m_lines->document()->setDocumentMargin(0);
    // Set before the signal is connected, so the starting text does not count as a change; the
    // height is therefore fitted by hand below.
    m_lines->setPlainText(text);
    QObject::connect(m_lines, &QPlainTextEdit::textChanged, this, [this] {
        fitLines();
        if (m_onChange)
            m_onChange();
    });
    column->addWidget(m_lines);
    fitLines();
}

QString ObjectInfoTextField::text() const
{
    return m_line ? m_line->text() : m_lines->toPlainText();
}

void ObjectInfoTextField::setText(const QString& text)
{
    if (m_line)
        m_line->setText(text);
    else
        m_lines->setPlainText(text);
}

QWidget* ObjectInfoTextField::input() const
{
    return m_line ? static_cast<QWidget*>(m_line) : m_lines;
}

// With a line spacing of 18 and a maximum of 5, three paragraphs give 3 * 18 + 8 = 62 px, and nine
// are held at 5 * 18 + 8 = 98 px. An empty document still has one block. Only valid for the
// multi-line editor, as m_lines is null otherwise.
void ObjectInfoTextField::fitLines()
{
    // Paragraphs, not wrapped rows: counting rows would lay out a 20,000-character text on
    // every key press.
    const int lines = std::clamp(m_lines->document()->blockCount(), 1, m_maxLines);
    const int lineHeight = QFontMetrics(m_lines->font()).lineSpacing();
    m_lines->setFixedHeight(lines * lineHeight + 8);
}

} // namespace zt
