#pragma once

#include <QtWidgets/QWidget>

#include <functional>

namespace zt {

class Surface;

// What the photos tab shows without photos: the gallery mark, "No photos", and "Add photo"
// for those who may add one.
class NoPhotosPlaceholder : public QWidget
{
public:
    NoPhotosPlaceholder(std::function<void()> onAdd, bool canAdd, QWidget* parent = nullptr);

    // Absent unless the operator may add photos.
    Surface* addButton() const { return m_add; }

private:
    Surface* m_add = nullptr;
};

} // namespace zt
