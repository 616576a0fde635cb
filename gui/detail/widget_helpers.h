#pragma once

// Inside the widget layer only: turning description values into the toolkit's.

#include <QFont>
#include <QImage>
#include <QString>
#include <string_view>

#include "gui/control_design.h"

namespace gui {

QString toQString(std::string_view text);
QFont fontFor(const TFontSpec& design);
// A picture compiled into the program, read as the format its name ends with.
QImage loadPicture(std::string_view path);

}  // namespace gui
