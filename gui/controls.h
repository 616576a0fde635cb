#pragma once

#include <optional>
#include <string>

#include <string>
#include "gui/classes.h"
#include "gui/control_design.h"

class QWidget;

namespace gui {

// A visible control: one native widget, placed and styled from its entry in a form
// description. The form owns its controls; the widget lives exactly as long as the control.
//
// Every class's Design begins with the properties all controls share, in this order:
//
//     int left = 0, top = 0, width = 0, height = 0;  // the place in the parent
//     std::optional<TFontSpec> font = std::nullopt;  // none: the parent's font
//     int tabOrder = -1;                             // -1: not a tab stop
//     TAlign align = TAlign::alNone;
//
// and goes on with the properties of its own class.
class TControl : public TObject {
public:
    int TabOrder() const { return tabOrder_; }
    TAlign Align() const { return align_; }

    // The native widget: for the layer itself and for tests that drive it as a user would.
    QWidget* Handle() const { return widget_; }

    // Moves the keyboard focus to the control; in a hidden form it takes the focus when the
    // form is shown.
    void SetFocus();
    // What the control stands for, beyond its caption: shown when the pointer rests on it, and
    // told to screen readers as its description.
    void SetHint(const std::string& hint);

protected:
    template <class Design>
    TControl(const Design& design, QWidget* widget)
        : TControl(widget, design.left, design.top, design.width, design.height, design.font,
                   design.tabOrder, design.align) {}

    // Runs a handler inside the application's dispatch boundary, so that no exception ever
    // leaves it into the widget toolkit.
    void Raise(const TNotifyEvent& event);

private:
    TControl(QWidget* widget, int left, int top, int width, int height,
             const std::optional<TFontSpec>& font, int tabOrder, TAlign align);

    int tabOrder_;
    TAlign align_;
    QWidget* widget_;
};

}  // namespace gui
