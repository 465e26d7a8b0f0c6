#pragma once

#include <QtGui/QFont>

namespace zt {

// The faces of the PDF export, from the fonts that travel inside the program.
struct ObjectsPdfFonts
{
    QFont regular;
    QFont bold;
};

// The resources of the export's faces: Inter as a variable font for the regular face, and
// Inter's static bold face, since Qt cannot pick the bold instance of a variable font and would
// otherwise fake the bold by thickening the regular outlines.
inline constexpr const char* kObjectsPdfRegularFont = ":/assets/fonts/Inter-Variable.ttf";
inline constexpr const char* kObjectsPdfBoldFont = ":/assets/fonts/Inter-Bold.otf";

// The faces, registered with the application once; sizes are set by the caller. Throws
// ObjectExportFailure when a face cannot be loaded.
ObjectsPdfFonts objectsPdfFonts();

} // namespace zt
