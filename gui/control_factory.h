#pragma once

// Inside the layer only: building controls from their description entries.

#include <QFont>
#include <QImage>
#include <QString>
#include <memory>

#include "gui/controls.h"
#include "gui/form_description.h"

class QWidget;

namespace gui {

QString ToQString(std::string_view text);
QFont FontFor(const TFontSpec& design);
// A picture compiled into the program, read as the format its name ends with.
QImage LoadPicture(std::string_view path);
std::unique_ptr<TControl> CreateControl(const TControlSpec& design, QWidget* parent);

}  // namespace gui
