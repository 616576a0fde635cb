#include "gui/controls.h"

#include <QWidget>

#include "gui/application.h"
#include "gui/control_factory.h"

namespace gui {

TControl::TControl(const TControlSpec& spec, QWidget* widget)
    : name_(spec.name), tabOrder_(spec.tabOrder), align_(spec.align), widget_(widget) {
    widget->setObjectName(ToQString(spec.name));
    widget->setGeometry(spec.left, spec.top, spec.width, spec.height);
    if (spec.font) widget->setFont(FontFor(*spec.font));
    if (spec.handPointCursor) widget->setCursor(Qt::PointingHandCursor);
    if (spec.tabOrder < 0) widget->setFocusPolicy(Qt::NoFocus);
}

void TControl::Raise(const TNotifyEvent& event) {
    if (!event) return;
    Application->Dispatch([&] { event(this); });
}

}  // namespace gui
