/*
 * Fills a combo box with choices, each label carrying its code as item data, and passes the code
 * of a user's pick to the callback given at construction.
 */
#include "areas/company/widgets/profile/ProfileDropdown.h"

#include "areas/company/widgets/profile/ProfileFormParts.h"

#include <QtWidgets/QAbstractItemView>

namespace zt {

ProfileDropdown::ProfileDropdown(const CompanyOptions& items,
                                 const std::optional<QString>& selection,
                                 std::function<void(const QString&)> onChange, QWidget* parent)
    : QComboBox(parent)
{
    setObjectName(QStringLiteral("profileDropdown"));
    setFixedHeight(44);
    setMaximumWidth(profileform::kFieldWidth);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The field keeps its width whatever its labels; the longest are cut in the list.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(20);
    view()->setTextElideMode(Qt::ElideRight);
    for (const auto& [code, label] : items)
        addItem(label, code);
    // Qt selects the first item added to an empty box, so the index is set even without a
    // selection. A missing selection and an unknown code, for which findData gives -1, both leave
    // nothing selected.
    setCurrentIndex(selection ? findData(*selection) : -1);
    // This signal fires for the user's choices and not for setCurrentIndex, so code that changes
    // the index reports nothing.
    connect(this, &QComboBox::activated, this, [this, onChange = std::move(onChange)](int index) {
        if (index >= 0 && onChange)
            onChange(itemData(index).toString());
    });
}

std::optional<QString> ProfileDropdown::selectedCode() const
{
    if (currentIndex() < 0)
        return std::nullopt;
    return currentData().toString();
}

QStringList ProfileDropdown::codes() const
{
    QStringList codes;
    for (int i = 0; i < count(); ++i)
        codes.append(itemData(i).toString());
    return codes;
}

QStringList ProfileDropdown::labels() const
{
    QStringList labels;
    for (int i = 0; i < count(); ++i)
        labels.append(itemText(i));
    return labels;
}

} // namespace zt
