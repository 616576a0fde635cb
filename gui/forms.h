#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/classes.h"
#include "gui/form_description.h"

class QWidget;

namespace gui {

class TControl;
class TButton;
class FormWindow;

// A top-level window built from its form description. Derived forms publish their handlers
// by name and look their controls up by name after loading, as a form designer would bind
// them. OnCreate runs once the whole form exists (the application raises it right after
// construction); OnDestroy runs before any member is destroyed.
class TForm : public TObject {
public:
    ~TForm() override;

    std::string Caption() const;
    bool Visible() const;
    // Shows the form without blocking and brings it to the front.
    void Show();
    void Hide();

    // The form's window: for the layer itself and for tests.
    QWidget* Handle() const;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;

    void DoCreate();
    void DoDestroy();

protected:
    using THandlers = std::map<std::string_view, TNotifyEvent>;

    TForm();
    // Builds the window and its controls from the description and binds every event it names
    // to the handler of that name. A name without a handler is a programming error: throws.
    void LoadForm(const TFormSpec& design, const THandlers& handlers);

    template <class Form>
    TNotifyEvent Handler(void (Form::*method)(TObject*)) {
        return [this, method](TObject* sender) { (static_cast<Form*>(this)->*method)(sender); };
    }

    // The control of that name and class; throws when there is none.
    template <class Control>
    Control* Find(std::string_view name) const {
        auto* control = dynamic_cast<Control*>(FindControl(name));
        if (control == nullptr) ThrowWrongClass(name);
        return control;
    }

private:
    friend class FormWindow;
    TControl* FindControl(std::string_view name) const;
    [[noreturn]] static void ThrowWrongClass(std::string_view name);
    void BindEvents(const TFormSpec& design, const THandlers& handlers);
    void SetTabOrder();
    bool PressDefaultButton();
    void CloseRequested();

    std::vector<std::unique_ptr<TControl>> controls_;
    std::unique_ptr<FormWindow> window_;
    TButton* defaultButton_ = nullptr;
    TPosition position_ = TPosition::poDesigned;
    bool shownOnce_ = false;
};

}  // namespace gui
