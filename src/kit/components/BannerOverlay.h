#pragma once

#include "app/banners/AppBanner.h"
#include "kit/components/Surface.h"
#include "kit/screen/Screen.h"

#include <QtCore/QPointer>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace zt {

class ProviderScope;

// What the two kinds of banner card share: one look (a dark card 380 wide with a thin border
// and a soft shadow), the banner's id, and what a test reads back.
class BannerCard : public Surface
{
public:
    static constexpr int kWidth = 380;
    const QString& bannerId() const { return m_id; }
    // The title as shown; empty when the card shows none.
    QString titleText() const;
    QColor titleColour() const;
    QString bodyText() const;
    // Modal cards only, in order.
    const QList<Surface*>& buttons() const { return m_buttons; }
    // Quiet cards only.
    Surface* closeButton() const { return m_close; }

protected:
    BannerCard(const AppBanner& banner, QWidget* parent);

    QString m_id;
    QHBoxLayout* m_row;
    QVBoxLayout* m_column;
    QVBoxLayout* m_outer;
    QLabel* m_title = nullptr;
    QLabel* m_body = nullptr;
    QList<Surface*> m_buttons;
    Surface* m_close = nullptr;
};

// A banner that needs an answer: the amber danger mark, the title in the banner's colour, the
// text, and one button per action, the first filled in the accent colour.
class ModalBannerCard : public BannerCard
{
public:
    ModalBannerCard(const AppBanner& banner, QWidget* parent);
};

// A notice: the bell in the banner's colour, the title in small capitals ("NOTICE" without
// one), the text, and the close mark.
class QuietBannerCard : public BannerCard
{
public:
    QuietBannerCard(const AppBanner& banner, QWidget* parent);
};

// The layer of in-app banners over the bottom-right corner of its parent: modal cards above
// quiet ones, scrolling when they do not fit. A page's bottom action bar marked with
// keepClearOf() lies in that corner too; while it shows, the cards stand above it instead.
class BannerOverlay : public Screen
{
public:
    static constexpr int kEdge = 24;
    static constexpr int kGap = 12;

    BannerOverlay(ProviderScope& scope, QWidget* overlaid);

    // Marks the bar at the bottom of a page that holds an action the operator must always be
    // able to read and press ("Take into work"). While the bar is shown under the cards, the
    // overlay over its page lifts them to stand kEdge above the bar's top; a bar beside the
    // cards changes nothing. The bar may be marked before it lies in the window.
    static void keepClearOf(QWidget& bar);
    // The lowest edge that a card spanning left..right of the area may reach: kEdge above the
    // area's bottom, or kEdge above the highest shown marked bar in it that the card would
    // otherwise cover. Toasts keep to the same rule.
    static int floorClearOfBars(const QWidget& area, int left, int right);

    const QList<BannerCard*>& cards() const { return m_cards; }
    QStringList cardIds() const;
    QScrollArea* scrollArea() const { return m_scroll; }

protected:
    void start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ClearBarWatch;

    void rebuild(const BannerState& state);
    void place();
    // The lowest edge the cards may reach in the overlaid widget: kEdge above its bottom, or
    // above the highest shown bar they would otherwise cover.
    int cardsFloor() const;

    ProviderScope& m_scope;
    QScrollArea* m_scroll;
    QWidget* m_column;
    QVBoxLayout* m_columnLayout;
    QList<BannerCard*> m_cards;
};

} // namespace zt
