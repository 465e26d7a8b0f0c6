#pragma once

#include <QtWidgets/QWidget>

namespace zt {

class ApiImage;
class ProviderScope;

// A company's logo in an 18 px box; a blank address, a load under way and a failed load all
// show the buildings icon instead.
class CompanyLogo : public QWidget
{
public:
    static constexpr int kSize = 18;
    CompanyLogo(ProviderScope& scope, const QString& address, QWidget* parent = nullptr);

    bool showsFallback() const;
    ApiImage* image() const { return m_image; }

private:
    ApiImage* m_image;
};

} // namespace zt
