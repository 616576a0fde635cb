#include "gui/detail/accessibility.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

namespace gui {

namespace {

constexpr const char* kRoleProperty = "kvAccessibleRole";

// Qt's own account of an editable list names it after its text on Linux, so that a screen reader
// says "1D" where the user sees "Tenor:". This one takes the name from the label beside the list
// (its accessible name) and gives the text as the list's value.
class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return static_cast<QComboBox*>(widget())->currentText();
        return QAccessibleWidget::text(kind);
    }
};

// A widget given its role by the layer; a label, such as a link, is named by its own text.
class RoleAccessible : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override {
        const QString text = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !text.isEmpty()) return text;
        const auto* label = qobject_cast<const QLabel*>(widget());
        return label != nullptr ? label->text() : text;
    }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (auto* list = qobject_cast<QComboBox*>(object); list != nullptr && list->isEditable())
        return new ListAccessible(list);
    auto* widget = qobject_cast<QWidget*>(object);
    const QVariant role = object != nullptr ? object->property(kRoleProperty) : QVariant();
    if (widget == nullptr || !role.isValid()) return nullptr;
    return new RoleAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void installAccessibility() {
    QAccessible::installFactory(accessibleFor);
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    // A widget is described as soon as anything about it changes, so an account made before
    // its role was known is dropped; the next query makes a new one.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace gui
