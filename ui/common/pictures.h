#pragma once
// The program's pictures, compiled in as raw pixels that the build renders from the SVGs in
// ui/common/icons (see data/render_icon.cpp).

#include <QIcon>
#include <QLatin1String>

namespace vantrosel {

// A tool-bar picture by its SVG's base name ("door", "printer", "load", "save", "edit"), at
// 16 pixels and at 32 for screens with twice the pixel density.
QIcon ToolPicture(QLatin1String name);

// The program's icon, at 16, 32 and 64 pixels.
QIcon ProgramIcon();

}  // namespace vantrosel
