#pragma once

#include <QtWidgets/QWidget>

namespace zt {

class ElidedLabel;
class Surface;

// The frosted card that holds the page's form, over a faint footer of terminal markings.
class AuthFormCard : public QWidget
{
public:
    static constexpr int kMaxWidth = 440;

    explicit AuthFormCard(QWidget* form, QWidget* parent = nullptr);

    Surface* card() const { return m_card; }
    // "TERMINAL ACCESS ID: 1Z141Z3"
    QString accessIdText() const;
    QString regionText() const;

    QSize sizeHint() const override;

private:
    Surface* m_card;
    ElidedLabel* m_accessId;
    ElidedLabel* m_region;
};

} // namespace zt
