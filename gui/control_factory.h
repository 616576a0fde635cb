#pragma once

// Inside the layer only: building controls from their description entries.

#include <QFont>
#include <QString>
#include <memory>

#include "gui/controls.h"
#include "gui/form_description.h"

class QWidget;

namespace gui {

QString ToQString(std::string_view text);
QFont FontFor(const TFontSpec& spec);
std::unique_ptr<TControl> CreateControl(const TControlSpec& spec, QWidget* parent);

}  // namespace gui
