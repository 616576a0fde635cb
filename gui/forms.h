#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/classes.h"
#include "gui/controls.h"
#include "gui/form_description.h"

class QWidget;

namespace gui {

class TButton;
class TPopupMenu;
class FormWindow;

// A top-level window built from its form description, as a form designer would bind it: each
// control lands in the member the description names and each event calls the handler it
// names. OnCreate runs once the whole form exists (the application raises it right after
// construction); OnShow runs each time Show is called, before the window appears, so that work a
// hidden form does not need can wait for it; OnDestroy runs before any member is destroyed.
class TForm : public TObject {
public:
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Visible() const;
    // Shows the form without blocking and brings it to the front.
    void Show();
    void Hide();

    // The form's window: for the layer itself and for tests.
    QWidget* Handle() const;

    // The menu that a right click anywhere on the form, the Menu key or Shift+F10 opens, in place
    // of the controls' own context menus; nullptr for none.
    void SetPopupMenu(TPopupMenu* menu);

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnDestroy;

    void DoCreate();
    void DoDestroy();

protected:
    TForm();

    // Builds the window and its controls from the description, fills the control members and
    // binds every event to its handler on this form.
    template <class Form>
    void LoadForm(const TFormSpec<Form>& description) {
        Form& self = static_cast<Form&>(*this);
        CreateWindow(description.design);
        for (const TControlSpec<Form>& entry : description.controls) {
            QWidget* parent = entry.parent ? entry.parent.Of(self)->Handle() : Handle();
            TControl& control = AddControl(entry.field.Create(self, entry.design, parent));
            control.BindEvents({.onChange = Bind(self, entry.onChange),
                                .onClick = Bind(self, entry.onClick),
                                .onCloseUp = Bind(self, entry.onCloseUp)});
        }
        // A label may come before its control, so labels name their controls once all exist.
        for (const TControlSpec<Form>& entry : description.controls)
            if (entry.focusControl) NameAfter(*entry.focusControl.Of(self), entry.design.text);
        OnCreate = Bind(self, description.onCreate);
        OnShow = Bind(self, description.onShow);
        OnDestroy = Bind(self, description.onDestroy);
        ArrangeControls();
        PolishWhenShown();
    }

private:
    friend class FormWindow;

    template <class Form>
    static TNotifyEvent Bind(Form& form, THandler<Form> handler) {
        if (handler == nullptr) return {};
        return [&form, handler](TObject* sender) { (form.*handler)(sender); };
    }

    void CreateWindow(const TFormDesign& design);
    TControl& AddControl(std::unique_ptr<TControl> control);
    // The control is announced to screen readers by its label's caption.
    static void NameAfter(TControl& control, std::string_view caption);
    // Docks the aligned controls and sets the tab order, once every control exists.
    void ArrangeControls();
    void SetTabOrder();
    // Leaves the styling of the new widgets, which loads their fonts, to the form's showing.
    void PolishWhenShown();
    void PlaceOnScreen();
    bool PressDefaultButton();
    void CloseRequested();
    bool OpenPopupMenu(int x, int y);

    std::vector<std::unique_ptr<TControl>> controls_;
    std::unique_ptr<FormWindow> window_;
    TButton* defaultButton_ = nullptr;
    TPopupMenu* popupMenu_ = nullptr;
    TPosition position_ = TPosition::poDesigned;
    bool shownOnce_ = false;
};

}  // namespace gui
