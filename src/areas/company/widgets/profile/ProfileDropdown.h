#pragma once

#include "areas/company/profile/CompanyVocabulary.h"

#include <QtWidgets/QComboBox>

#include <functional>
#include <optional>

namespace zt {

// A dropdown over coded choices in their order, long labels cut with an ellipsis. It shows the
// selection only when it is one of the codes, else nothing selected. Choosing a label, with the
// mouse or the keyboard, reports its code.
class ProfileDropdown : public QComboBox
{
public:
    ProfileDropdown(const CompanyOptions& items, const std::optional<QString>& selection,
                    std::function<void(const QString&)> onChange, QWidget* parent = nullptr);

    // The code shown as selected; none while nothing is.
    std::optional<QString> selectedCode() const;
    QStringList codes() const;
    QStringList labels() const;
};

} // namespace zt
