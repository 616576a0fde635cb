#pragma once

#include "gui/controls.h"

class QWidget;

namespace gui {

// A container with an outer and an inner bevel, holding other controls.
class TPanel : public TControl {
public:
    TPanel(const TControlDesign& design, QWidget* parent);
};

// A picture compiled into the program, stretched to the control when asked to. It is read when
// the control is first shown.
class TImage : public TControl {
public:
    TImage(const TControlDesign& design, QWidget* parent);
};

}  // namespace gui
