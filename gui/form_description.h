#pragma once

// The declarative description of a form: the form's own design, its events, one entry per
// control in creation order, and its popup menu. Every entry names the form's member that
// receives the control or the item, and the form's handlers, by member pointer, so the compiler
// checks each name. A control's entry is written against its class's own `Entry<Form>` (the
// member's type decides the class), so that a property or an event the class does not have does
// not compile:
//
//     gui::Control(&TDateCalc::tenorCB,
//                  {.parent = &TDateCalc::topPanel,
//                   .design = {.left = 136, .top = 136, .width = 137, .height = 24, .tabOrder = 3},
//                   .onChange = &TDateCalc::tenorCBChange}),

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "gui/classes.h"
#include "gui/com_ctrls.h"
#include "gui/control_design.h"
#include "gui/ext_ctrls.h"
#include "gui/menus.h"
#include "gui/std_ctrls.h"

namespace gui {

// bsSingle: fixed frame with minimise button; bsDialog: fixed dialog frame, no minimise.
enum class TBorderStyle { bsSingle, bsDialog };
enum class TPosition { poDesigned, poScreenCenter };

// A window icon's pixels, row by row from the top, each 0xAARRGGBB with the colour not
// premultiplied. Held in the description as a form file holds its icon, so that showing the
// window needs no image decoder.
struct TIconPixels {
    int size = 0;  // width and height
    std::span<const std::uint32_t> argb = {};
};

struct TFormDesign {
    std::string_view caption;
    TBorderStyle borderStyle;
    TPosition position;
    int left;
    int top;
    int clientWidth;
    int clientHeight;
    TFontSpec font;
    TIconPixels icon = {};  // none when empty
};

// A control of the description: the member that receives it and its class's `Entry<Form>`.
template <class Form, class ControlClass>
struct TControlEntry {
    ControlClass* Form::*field;
    typename ControlClass::template Entry<Form> described;
};

// An entry of any of the classes a description can make, held by value so that a description
// costs no allocation per control; a new control class joins this list.
template <class Form>
using TAnyControlEntry =
    std::variant<TControlEntry<Form, TLabel>, TControlEntry<Form, TEdit>,
                 TControlEntry<Form, TComboBox>, TControlEntry<Form, TButton>,
                 TControlEntry<Form, TPanel>, TControlEntry<Form, TImage>,
                 TControlEntry<Form, TDateTimePicker>, TControlEntry<Form, TStatusBar>>;

// The entry of the control that lands in the member. The second argument is read as the
// `Entry<Form>` of the member's class: it takes no part in deducing the class.
template <class Form, std::derived_from<TControl> ControlClass>
TAnyControlEntry<Form> Control(ControlClass* Form::*field,
                               typename ControlClass::template Entry<Form> described) {
    return TControlEntry<Form, ControlClass>{field, std::move(described)};
}

// A menu item that lands in the member.
template <class Form>
struct TMenuItemEntry {
    TMenuItem* Form::*field;
    TMenuItem::Entry<Form> described;
};

// A run of items made from a list, one per caption, that land in the vector member in their
// order. They share their kind and their handler, which tells them apart by its sender.
template <class Form>
struct TMenuItemsSpec {
    std::vector<std::string> captions;
    bool autoCheck = false;
    THandler<Form> onClick = nullptr;
};

template <class Form>
struct TMenuItemsEntry {
    std::vector<TMenuItem*> Form::*field;
    TMenuItemsSpec<Form> described;
};

// The line between two groups of items.
struct TMenuSeparator {};

template <class Form>
struct TAnyMenuEntry;

// An item that opens items of its own beside the menu.
template <class Form>
struct TSubmenuContents {
    std::string_view caption;
    std::vector<TAnyMenuEntry<Form>> items;
};

template <class Form>
struct TSubmenuEntry {
    TMenuItem* Form::*field;  // may be null: a submenu the form never names
    TSubmenuContents<Form> described;
};

// An entry of the menu or of a submenu.
template <class Form>
struct TAnyMenuEntry : std::variant<TMenuItemEntry<Form>, TMenuItemsEntry<Form>,
                                    TSubmenuEntry<Form>, TMenuSeparator> {
    using std::variant<TMenuItemEntry<Form>, TMenuItemsEntry<Form>, TSubmenuEntry<Form>,
                       TMenuSeparator>::variant;
};

template <class Form>
TAnyMenuEntry<Form> MenuItem(TMenuItem* Form::*field, TMenuItem::Entry<Form> described) {
    return TMenuItemEntry<Form>{field, std::move(described)};
}

template <class Form>
TAnyMenuEntry<Form> MenuItems(std::vector<TMenuItem*> Form::*field,
                              TMenuItemsSpec<Form> described) {
    return TMenuItemsEntry<Form>{field, std::move(described)};
}

template <class Form>
TAnyMenuEntry<Form> Submenu(TMenuItem* Form::*field, TSubmenuContents<Form> described) {
    return TSubmenuEntry<Form>{field, std::move(described)};
}

// The form's context menu: the member that holds it and its entries in their order.
template <class Form>
struct TPopupMenuSpec {
    TPopupMenu Form::*field = nullptr;  // none: the form has no menu of its own
    std::vector<TAnyMenuEntry<Form>> items = {};
};

template <class Form>
struct TFormSpec {
    TFormDesign design;
    THandler<Form> onCreate = nullptr;
    THandler<Form> onDestroy = nullptr;
    THandler<Form> onShow = nullptr;
    std::vector<TAnyControlEntry<Form>> controls = {};
    TPopupMenuSpec<Form> popupMenu = {};
};

}  // namespace gui
