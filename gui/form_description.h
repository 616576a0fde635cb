#pragma once

// The declarative description of a form: the form's own settings and one entry per control,
// in creation order. A form loads its description once, when it is constructed; events are
// bound by handler name to the handlers the form publishes.

#include <optional>
#include <string_view>
#include <vector>

namespace gui {

enum class TControlKind { Panel, Label, Edit, ComboBox, Button, DateTimePicker, StatusBar, Image };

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

struct TControlSpec {
    std::string_view name;
    TControlKind kind;
    std::string_view parent = {};  // empty: the form itself
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view text = {};  // caption of labels, buttons and panels; text of edits
    std::vector<std::string_view> items = {};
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
    std::string_view picture = {};       // resource path of an image
    std::string_view focusControl = {};  // a label's control: it takes the label's text as its
                                         // accessible name
    std::string_view onChange = {};
    std::string_view onClick = {};
    std::string_view onCloseUp = {};
};

struct TFormSpec {
    std::string_view caption;
    TBorderStyle borderStyle;
    TPosition position;
    int left;
    int top;
    int clientWidth;
    int clientHeight;
    TFontSpec font;
    std::string_view icon = {};  // resource path of the window icon
    std::string_view onCreate = {};
    std::string_view onDestroy = {};
    std::vector<TControlSpec> controls = {};
};

}  // namespace gui
