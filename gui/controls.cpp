#include "gui/controls.h"

#include <QWidget>

#include "gui/application.h"
#include "gui/detail/widget_helpers.h"

namespace gui {

TControl::TControl(QWidget* widget, int left, int top, int width, int height,
                   const std::optional<TFontSpec>& font, int tabOrder, TAlign align)
    : tabOrder_(tabOrder), align_(align), widget_(widget) {
    widget->setGeometry(left, top, width, height);
    if (font) widget->setFont(fontFor(*font));
    if (tabOrder < 0) widget->setFocusPolicy(Qt::NoFocus);
}

void TControl::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

void TControl::SetHint(const std::string& hint) {
    widget_->setToolTip(QString::fromStdString(hint));
}

void TControl::Raise(const TNotifyEvent& event) {
    if (!event) return;
    Application->Dispatch([&] { event(this); });
}

}  // namespace gui
