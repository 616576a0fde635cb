#pragma once

#include <string>
#include <vector>

#include "gui/controls.h"

class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;
class QWidget;

namespace gui {

// A static text. With a click handler and the hand cursor it serves as a link.
class TLabel : public TControl {
public:
    TLabel(const TControlDesign& design, QWidget* parent);
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void BindEvents(TControlEvents events) override;
    TNotifyEvent OnClick;

private:
    QLabel* label_;
};

// A one-line text box. Read-only boxes still take the focus and let their text be selected
// and copied.
class TEdit : public TControl {
public:
    TEdit(const TControlDesign& design, QWidget* parent);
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
// When the edit ends (the focus leaves the field, or Enter) the field shows the text of the
// item in force: the last one picked, set or typed.
class TComboBox : public TControl {
public:
    TComboBox(const TControlDesign& design, QWidget* parent);
    int ItemIndex() const;
    void SetItemIndex(int index);
    int ItemCount() const;
    // The text and the value of the item at index, which must be below ItemCount.
    std::string ItemText(int index) const;
    int ItemValue(int index) const;
    // The index of the first item holding the value, or -1.
    int IndexOfValue(int value) const;
    void BindEvents(TControlEvents events) override;
    TNotifyEvent OnChange;

private:
    void Pick(int index);
    void HoldTypedItem();
    void ShowItemInForce();

    QComboBox* combo_;
    std::vector<int> values_;  // one per item
};

// A push button. The form's default button is also pressed by Enter anywhere in the form but
// on another button.
class TButton : public TControl {
public:
    TButton(const TControlDesign& design, QWidget* parent);
    bool IsDefault() const { return isDefault_; }
    void Click();
    void BindEvents(TControlEvents events) override;
    TNotifyEvent OnClick;

private:
    QPushButton* button_;
    bool isDefault_;
};

}  // namespace gui
