#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/controls.h"

class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;
class QWidget;

namespace gui {

// A static text. With a click handler and a place in the tab order it serves as a link,
// underlined in the link colour; its hint says where it leads.
class TLabel : public TControl {
public:
    struct Design {
        int left = 0, top = 0, width = 0, height = 0;
        std::optional<TFontSpec> font = std::nullopt;
        int tabOrder = -1;
        TAlign align = TAlign::alNone;
        std::string_view caption = {};
        bool wordWrap = false;
        bool handPointCursor = false;
    };
    template <class Form>
    struct Entry {
        TParentField<Form> parent = nullptr;
        Design design = {};
        // The control the label names: it takes the label's caption as its accessible name.
        TControlField<Form> focusControl{};
        THandler<Form> onClick = nullptr;
    };

    TLabel(const Design& design, QWidget* parent);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    template <class Form>
    void BindEvents(Form& form, const Entry<Form>& described) {
        OnClick = bindHandler(form, described.onClick);
        if (OnClick && TabOrder() >= 0) MakeLink();
    }
    TNotifyEvent OnClick;

private:
    void MakeLink();

    QLabel* label_;
};

// A one-line text box. Read-only boxes still take the focus and let their text be selected
// and copied.
class TEdit : public TControl {
public:
    struct Design {
        int left = 0, top = 0, width = 0, height = 0;
        std::optional<TFontSpec> font = std::nullopt;
        int tabOrder = -1;
        TAlign align = TAlign::alNone;
        std::string_view text = {};
        bool readOnly = false;
    };
    template <class Form>
    struct Entry {
        TParentField<Form> parent = nullptr;
        Design design = {};
    };

    TEdit(const Design& design, QWidget* parent);
    std::string Text() const;
    void SetText(const std::string& text);

private:
    QLineEdit* edit_;
};

// A drop-down list under an editable text field. Typed text is never added to the list and
// the items keep their order. OnChange follows the user only: a pick in the list (mouse,
// keyboard or wheel; Home and End in the field pick the first and the last item) or an edit of
// the text; the program's SetItemIndex raises nothing. ItemIndex is the item whose text the
// field shows, apart from letter case and surrounding spaces, or -1 for text of the user's own.
// When the edit ends (the focus leaves the field, or Enter) the field shows the text in force:
// the item last picked, set or typed, or a text the program took with SetText. An edit that ends
// on text naming no item first raises OnTypedText, which may take the text with SetText.
class TComboBox : public TControl {
public:
    struct Design {
        int left = 0, top = 0, width = 0, height = 0;
        std::optional<TFontSpec> font = std::nullopt;
        int tabOrder = -1;
        TAlign align = TAlign::alNone;
        std::vector<TListItem> items = {};
        int dropDownCount = 8;  // the items the open list shows without scrolling
    };
    template <class Form>
    struct Entry {
        TParentField<Form> parent = nullptr;
        Design design = {};
        THandler<Form> onChange = nullptr;
        THandler<Form> onTypedText = nullptr;
    };

    TComboBox(const Design& design, QWidget* parent);
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The field's text, as typed.
    std::string Text() const;
    // Puts the text in force: the item it names, or else the text itself, with no item
    // selected, which the field shows again whenever an edit ends. Raises nothing.
    void SetText(const std::string& text);
    int ItemCount() const;
    // The text and the value of the item at index, which must be below ItemCount.
    std::string ItemText(int index) const;
    int ItemValue(int index) const;
    // The index of the first item holding the value, or -1.
    int IndexOfValue(int value) const;
    template <class Form>
    void BindEvents(Form& form, const Entry<Form>& described) {
        OnChange = bindHandler(form, described.onChange);
        OnTypedText = bindHandler(form, described.onTypedText);
    }
    TNotifyEvent OnChange;
    TNotifyEvent OnTypedText;

private:
    void Pick(int index);
    void HoldTypedItem();
    void EndEdit();
    void ShowItemInForce();

    QComboBox* combo_;
    std::vector<int> values_;  // one per item
    std::string textInForce_;  // the text SetText took, shown while no item is selected
    bool edited_ = false;      // typed in since the last edit ended
};

// A push button. The form's default button is also pressed by Enter anywhere in the form but
// on another button.
class TButton : public TControl {
public:
    struct Design {
        int left = 0, top = 0, width = 0, height = 0;
        std::optional<TFontSpec> font = std::nullopt;
        int tabOrder = -1;
        TAlign align = TAlign::alNone;
        std::string_view caption = {};
        bool isDefault = false;  // the button Enter presses
    };
    template <class Form>
    struct Entry {
        TParentField<Form> parent = nullptr;
        Design design = {};
        THandler<Form> onClick = nullptr;
    };

    TButton(const Design& design, QWidget* parent);
    bool IsDefault() const { return isDefault_; }
    void Click();
    template <class Form>
    void BindEvents(Form& form, const Entry<Form>& described) {
        OnClick = bindHandler(form, described.onClick);
    }
    TNotifyEvent OnClick;

private:
    QPushButton* button_;
    bool isDefault_;
};

}  // namespace gui
