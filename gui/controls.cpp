#include "gui/controls.h"

#include <QWidget>

#include "gui/application.h"
#include "gui/control_factory.h"

namespace gui {

TControl::TControl(const TControlSpec& design, QWidget* widget)
    : name_(design.name), tabOrder_(design.tabOrder), align_(design.align), widget_(widget) {
    widget->setObjectName(ToQString(design.name));
    widget->setGeometry(design.left, design.top, design.width, design.height);
    if (design.font) widget->setFont(FontFor(*design.font));
    if (design.handPointCursor) widget->setCursor(Qt::PointingHandCursor);
    if (design.tabOrder < 0) widget->setFocusPolicy(Qt::NoFocus);
}

void TControl::Raise(const TNotifyEvent& event) {
    if (!event) return;
    Application->Dispatch([&] { event(this); });
}

}  // namespace gui
