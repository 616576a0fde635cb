#include "gui/controls.h"

#include <QWidget>

#include "gui/application.h"
#include "gui/detail/widget_helpers.h"
#include "rtl/exceptions.h"

namespace gui {

TControl::TControl(const TControlDesign& design, QWidget* widget)
    : tabOrder_(design.tabOrder), align_(design.align), widget_(widget) {
    widget->setGeometry(design.left, design.top, design.width, design.height);
    if (design.font) widget->setFont(fontFor(*design.font));
    if (design.handPointCursor) widget->setCursor(Qt::PointingHandCursor);
    if (design.tabOrder < 0) widget->setFocusPolicy(Qt::NoFocus);
}

void TControl::BindEvents(TControlEvents events) {
    if (events.onChange || events.onClick || events.onCloseUp)
        throw rtl::Exception("A form description gives a control an event it never raises");
}

void TControl::Raise(const TNotifyEvent& event) {
    if (!event) return;
    Application->Dispatch([&] { event(this); });
}

}  // namespace gui
