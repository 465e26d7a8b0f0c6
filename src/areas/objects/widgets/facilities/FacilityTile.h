#pragma once

#include "areas/objects/facilities/MyFacility.h"
#include "kit/components/Surface.h"

#include <functional>

namespace zt {

class FacilityIcon;
class FacilityStatusLine;
class LineClampedText;
class ProviderScope;

// One facility of the "Spaces" panel on one row: its icon; its title, its address (else its
// device id) and its status line one above the other, each on one line cut with an ellipsis;
// a chevron. The whole tile is pressed by a click, and by Space or Enter once Tab has reached
// it.
class FacilityTile : public Surface
{
public:
    FacilityTile(ProviderScope& scope, MyFacility facility, std::function<void()> onTap,
                 QWidget* parent = nullptr);

    const MyFacility& facility() const { return m_facility; }
    FacilityIcon* icon() const { return m_icon; }
    LineClampedText* titleLine() const { return m_title; }
    LineClampedText* subtitleLine() const { return m_subtitle; }
    FacilityStatusLine* statusLine() const { return m_status; }

private:
    MyFacility m_facility;
    FacilityIcon* m_icon;
    LineClampedText* m_title;
    LineClampedText* m_subtitle;
    FacilityStatusLine* m_status;
};

} // namespace zt
