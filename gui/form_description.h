#pragma once

// The declarative description of a form: the form's own design, its two events, and one entry
// per control in creation order. Every entry names the form's member that receives the control
// and the form's handlers for its events by member pointer, so the compiler checks each name
// and the member's type decides the control's class.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "gui/classes.h"

class QWidget;

namespace gui {

class TControl;

// Where a control docks inside its parent; docked controls take their place in creation order.
enum class TAlign { alNone, alTop, alBottom, alClient };
enum class TBevelCut { bvNone, bvLowered, bvRaised };
// bsSingle: fixed frame with minimise button; bsDialog: fixed dialog frame, no minimise.
enum class TBorderStyle { bsSingle, bsDialog };
enum class TPosition { poDesigned, poScreenCenter };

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

// How a control looks and behaves, whatever its class; each class reads what applies to it.
struct TControlDesign {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view text = {};  // caption of labels, buttons and panels; text of edits
    std::vector<TListItem> items = {};
    std::optional<TFontSpec> font = std::nullopt;  // none: the parent's font
    int tabOrder = -1;                             // -1: not a tab stop
    TAlign align = TAlign::alNone;
    bool readOnly = false;
    bool isDefault = false;  // the button Enter presses
    bool wordWrap = false;
    bool handPointCursor = false;
    bool stretch = false;
    int dropDownCount = 8;
    TBevelCut bevelInner = TBevelCut::bvNone;
    TBevelCut bevelOuter = TBevelCut::bvRaised;
    std::string_view picture = {};  // resource path of an image
};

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

// The events a control can raise, each bound to its form's handler or empty.
struct TControlEvents {
    TNotifyEvent onChange;
    TNotifyEvent onClick;
    TNotifyEvent onCloseUp;
};

template <class Form>
using THandler = void (Form::*)(TObject* sender);

// A member of Form that holds a control, of whatever class the member's type names. Empty when
// default-constructed (a control placed on the form itself has no parent member).
template <class Form>
class TControlField {
public:
    // Written out rather than defaulted: GCC 12 stops with an internal error on a defaulted one
    // used as a member's default initializer.
    TControlField() noexcept {}

    // Implicit, so that a description names the member alone: `.field = &TForm1::okButton`.
    template <std::derived_from<TControl> Control>
    TControlField(Control* Form::*member)
        : create_([member](Form& form, const TControlDesign& design, QWidget* parent) {
              auto control = std::make_unique<Control>(design, parent);
              form.*member = control.get();
              return std::unique_ptr<TControl>(std::move(control));
          }),
          get_([member](const Form& form) -> TControl* { return form.*member; }) {}

    explicit operator bool() const { return static_cast<bool>(get_); }

    // Makes the control, stores it in the member and hands it to its owner.
    std::unique_ptr<TControl> Create(Form& form, const TControlDesign& design,
                                     QWidget* parent) const {
        return create_(form, design, parent);
    }
    TControl* Of(const Form& form) const { return get_(form); }

private:
    std::function<std::unique_ptr<TControl>(Form&, const TControlDesign&, QWidget*)> create_;
    std::function<TControl*(const Form&)> get_;
};

template <class Form>
struct TControlSpec {
    TControlField<Form> field;
    TControlField<Form> parent{};  // empty: the form itself
    TControlDesign design;
    // A label's control: it takes the label's text as its accessible name.
    TControlField<Form> focusControl{};
    THandler<Form> onChange = nullptr;
    THandler<Form> onClick = nullptr;
    THandler<Form> onCloseUp = nullptr;
};

template <class Form>
struct TFormSpec {
    TFormDesign design;
    THandler<Form> onCreate = nullptr;
    THandler<Form> onDestroy = nullptr;
    THandler<Form> onShow = nullptr;
    std::vector<TControlSpec<Form>> controls;
};

}  // namespace gui
