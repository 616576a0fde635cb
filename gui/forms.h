#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "gui/classes.h"
#include "gui/controls.h"
#include "gui/form_description.h"
#include "gui/menus.h"

class QWidget;

namespace gui {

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

    // Builds the window, its controls and its menu from the description, fills the members it
    // names and binds every event to its handler on this form.
    template <class Form>
    void LoadForm(const TFormSpec<Form>& description) {
        Form& self = static_cast<Form&>(*this);
        CreateWindow(description.design);
        for (const TAnyControlEntry<Form>& entry : description.controls)
            std::visit([&](const auto& control) { LoadControl(self, control); }, entry);
        // A label may come before its control, so labels name their controls once all exist.
        for (const TAnyControlEntry<Form>& entry : description.controls) {
            const auto* label = std::get_if<TControlEntry<Form, TLabel>>(&entry);
            if (label != nullptr && label->described.focusControl)
                NameAfter(*label->described.focusControl.Of(self), label->described.design.caption);
        }
        OnCreate = bindHandler(self, description.onCreate);
        OnShow = bindHandler(self, description.onShow);
        OnDestroy = bindHandler(self, description.onDestroy);
        ArrangeControls();
        PolishWhenShown();
        if (description.popupMenu.field != nullptr) LoadPopupMenu(self, description.popupMenu);
    }

private:
    friend class FormWindow;

    template <class Form, class ControlClass>
    void LoadControl(Form& self, const TControlEntry<Form, ControlClass>& entry) {
        const auto& described = entry.described;
        QWidget* parent =
            described.parent != nullptr ? (self.*described.parent)->Handle() : Handle();
        auto control = std::make_unique<ControlClass>(described.design, parent);
        self.*entry.field = control.get();
        // A class that raises no events takes no handlers.
        if constexpr (requires { control->BindEvents(self, described); })
            control->BindEvents(self, described);
        AddControl(std::move(control));
    }

    template <class Form>
    void LoadPopupMenu(Form& self, const TPopupMenuSpec<Form>& description) {
        TPopupMenu& menu = self.*description.field;
        LoadMenuItems(self, menu, description.items);
        SetPopupMenu(&menu);
    }

    // The entries into the menu or the submenu, in their order.
    template <class Form, class Menu>
    void LoadMenuItems(Form& self, Menu& menu, const std::vector<TAnyMenuEntry<Form>>& entries) {
        const auto add = [&](const TMenuItem::Design& design, THandler<Form> onClick) {
            TMenuItem& item = menu.Add(design);
            item.OnClick = bindHandler(self, onClick);
            return &item;
        };
        for (const TAnyMenuEntry<Form>& entry : entries) {
            if (const auto* item = std::get_if<TMenuItemEntry<Form>>(&entry)) {
                self.*item->field = add(item->described.design, item->described.onClick);
            } else if (const auto* run = std::get_if<TMenuItemsEntry<Form>>(&entry)) {
                std::vector<TMenuItem*>& items = self.*run->field;
                for (const std::string& caption : run->described.captions)
                    items.push_back(add({.caption = caption, .autoCheck = run->described.autoCheck},
                                        run->described.onClick));
            } else if (const auto* submenu = std::get_if<TSubmenuEntry<Form>>(&entry)) {
                TMenuItem& holder = menu.Add({.caption = submenu->described.caption});
                if (submenu->field != nullptr) self.*submenu->field = &holder;
                LoadMenuItems(self, holder, submenu->described.items);
            } else {
                menu.AddSeparator();
            }
        }
    }

    void CreateWindow(const TFormDesign& design);
    void AddControl(std::unique_ptr<TControl> control);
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
