#pragma once
// The program's pictures, compiled in as raw pixels that the build renders from the SVGs in
// ui/common/icons (see data/render_icon.cpp), one variant per screen pixel density. A variant
// is unpacked the first time something draws at its density, so a screen at 100 % pays for the
// smallest only.

#include <QIcon>
#include <QLatin1String>

class QPainter;

namespace vantrosel {

// A tool-bar picture by its SVG's base name ("door", "printer", "load", "save", "edit",
// "arrival"): 16 pixels, with variants of 24, 32 and 48 for screens at 150, 200 and 300 %.
QIcon ToolPicture(QLatin1String name);

// The program's window icon, at 16, 32, 48 and 64 pixels; the installed icon theme has the
// larger sizes.
QIcon ProgramIcon();

// Device pixels per pixel of a painter that draws onto a printer or records a picture, whose
// scale the device's own pixel ratio does not show; 0 for a painter on a screen or an image.
double VectorDeviceScale(const QPainter& painter);

}  // namespace vantrosel
