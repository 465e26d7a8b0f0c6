#pragma once

#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

class LoginStatBadge;

// The console's pitch beside or under the sign-in card: the secure-connection chip, the
// headline with its stressed middle, the body text and, on wide windows, three figures.
// Left-aligned when wide, centred otherwise.
class BrandPanel : public QWidget
{
public:
    static constexpr int kBodyMaxWidth = 520;

    BrandPanel(bool medium, bool wide, QWidget* parent = nullptr);

    // The headline's three runs as rich text: each run escaped, the middle one italic in the
    // accent, every "\n" a line break.
    static QString headlineHtml(const QString& lead, const QString& stress, const QString& tail,
                                const QColor& accent);

    int headlinePixelSize() const { return m_headlineSize; }
    int bodyPixelSize() const { return m_bodySize; }
    Qt::Alignment alignment() const { return m_alignment; }
    QLabel* headline() const { return m_headline; }
    QLabel* body() const { return m_body; }
    // Present only when wide.
    const QList<LoginStatBadge*>& statBadges() const { return m_stats; }

private:
    int m_headlineSize;
    int m_bodySize;
    Qt::Alignment m_alignment;
    QLabel* m_headline;
    QLabel* m_body;
    QList<LoginStatBadge*> m_stats;
};

} // namespace zt
