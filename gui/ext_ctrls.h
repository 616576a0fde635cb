#pragma once

#include <optional>
#include <string_view>

#include "gui/controls.h"

class QWidget;

namespace gui {

// A container with an outer and an inner bevel, holding other controls.
class TPanel : public TControl {
public:
    struct Design {
        int left = 0, top = 0, width = 0, height = 0;
        std::optional<TFontSpec> font = std::nullopt;
        int tabOrder = -1;
        TAlign align = TAlign::alNone;
        TBevelCut bevelInner = TBevelCut::bvNone;
        TBevelCut bevelOuter = TBevelCut::bvRaised;
    };
    template <class Form>
    struct Entry {
        TParentField<Form> parent = nullptr;
        Design design = {};
    };

    TPanel(const Design& design, QWidget* parent);
};

// A picture compiled into the program, stretched to the control when asked to. It is read when
// the control is first shown.
class TImage : public TControl {
public:
    struct Design {
        int left = 0, top = 0, width = 0, height = 0;
        std::optional<TFontSpec> font = std::nullopt;
        int tabOrder = -1;
        TAlign align = TAlign::alNone;
        bool stretch = false;
        std::string_view picture = {};  // resource path of the picture
    };
    template <class Form>
    struct Entry {
        TParentField<Form> parent = nullptr;
        Design design = {};
    };

    TImage(const Design& design, QWidget* parent);
};

}  // namespace gui
