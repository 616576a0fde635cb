#pragma once

// Inside the widget layer only: what screen readers are told of the layer's widgets.

#include <QAccessible>

class QWidget;

namespace gui {

// Makes screen readers see the layer's widgets as the user does: a list by its label's name
// with its text as the value, windows and links by the role given them. Once per application.
void installAccessibility();

// The role announced for the widget: a form's window as a frame or a dialog, a label as a link.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

}  // namespace gui
