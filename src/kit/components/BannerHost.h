#pragma once

#include "app/banners/AppBanner.h"
#include "kit/components/Surface.h"
#include "kit/screen/Screen.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace zt {

class ProviderScope;

class BannerCard : public Surface
{
public:
    static constexpr int kWidth = 380;
    BannerCard(const AppBanner& banner, QWidget* parent);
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
    QString m_id;
    QLabel* m_title = nullptr;
    QLabel* m_body = nullptr;
    QList<Surface*> m_buttons;
    Surface* m_close = nullptr;
};

// The layer of in-app banners over the bottom-right corner of its parent: modal cards above
// quiet ones, scrolling when they do not fit.
class BannerHost : public Screen
{
public:
    static constexpr int kEdge = 24;
    static constexpr int kGap = 12;

    BannerHost(ProviderScope& scope, QWidget* overlaid);

    const QList<BannerCard*>& cards() const { return m_cards; }
    QStringList cardIds() const;
    QScrollArea* scrollArea() const { return m_scroll; }

protected:
    void start() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild(const BannerState& state);
    void place();

    ProviderScope& m_scope;
    QScrollArea* m_scroll;
    QWidget* m_column;
    QVBoxLayout* m_columnLayout;
    QList<BannerCard*> m_cards;
};

} // namespace zt
