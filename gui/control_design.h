#pragma once

// What the control classes' descriptions are made of. Each class declares a Design, the values
// a form designer sets for that class alone, and a Entry<Form>: its Design, the panel it sits on
// and the form's handlers for the events that class raises, all named by member pointer so that
// the compiler checks each name (see gui/form_description.h).

#include <concepts>
#include <functional>
#include <optional>
#include <string_view>

#include "gui/classes.h"

namespace gui {

class TControl;
class TPanel;

// Where a control docks inside its parent; docked controls take their place in creation order.
enum class TAlign { alNone, alTop, alBottom, alClient };
enum class TBevelCut { bvNone, bvLowered, bvRaised };

struct TFontSpec {
    std::string_view name;
    int height;  // negative: character height in pixels at 96 dpi
    bool bold = false;
    bool italic = false;
};

// An item of a list: the text it shows and the value it stands for.
struct TListItem {
    // Implicit, so that a list of texts alone is a list of items.
    constexpr TListItem(std::string_view text, int value = 0) : text(text), value(value) {}

    std::string_view text;
    int value;
};

// The panel a control sits on, as the form's member that holds it; none: the form itself.
template <class Form>
using TParentField = TPanel* Form::*;

// A member of Form that holds a control of any class, such as the control a label names. Empty
// when default-constructed.
template <class Form>
class TControlField {
public:
    // Written out rather than defaulted: GCC 12 stops with an internal error on a defaulted one
    // used as a member's default initializer.
    TControlField() noexcept {}

    // Implicit, so that a description names the member alone: `.focusControl = &TForm1::edit`.
    template <std::derived_from<TControl> Control>
    TControlField(Control* Form::*member)
        : get_([member](const Form& form) -> TControl* { return form.*member; }) {}

    explicit operator bool() const { return static_cast<bool>(get_); }
    TControl* Of(const Form& form) const { return get_(form); }

private:
    std::function<TControl*(const Form&)> get_;
};

}  // namespace gui
