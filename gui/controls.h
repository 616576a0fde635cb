#pragma once

#include "gui/classes.h"
#include "gui/form_description.h"

class QWidget;

namespace gui {

// A visible control: one native widget, placed and styled from its entry in a form
// description. The form owns its controls; the widget lives exactly as long as the control.
class TControl : public TObject {
public:
    int TabOrder() const { return tabOrder_; }
    TAlign Align() const { return align_; }

    // The native widget: for the layer itself and for tests that drive it as a user would.
    QWidget* Handle() const { return widget_; }

    // Takes the handlers of the events this class raises. A handler for an event it never
    // raises is a mistake in the form's description: throws.
    virtual void BindEvents(TControlEvents events);

protected:
    TControl(const TControlDesign& design, QWidget* widget);

    // Runs a handler inside the application's dispatch boundary, so that no exception ever
    // leaves it into the widget toolkit.
    void Raise(const TNotifyEvent& event);

private:
    int tabOrder_;
    TAlign align_;
    QWidget* widget_;
};

}  // namespace gui
