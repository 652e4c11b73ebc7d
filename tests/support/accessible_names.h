// What a screen reader finds: the controls under a widget that it would announce without a
// name, walked through Qt's accessibility tree as assistive technology walks it.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QWidget>

namespace accessible_detail {

// The roles of the things a user works with, which need a name to be told apart.
inline bool takes_input(QAccessible::Role role) {
    switch (role) {
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::PushButton:
        case QAccessible::ButtonMenu:
        case QAccessible::ComboBox:
        case QAccessible::Table:
        case QAccessible::List:
        case QAccessible::Tree:
            return true;
        default:
            return false;
    }
}

// A composite control speaks for its parts (a table for its cells, a spin box for its text).
inline bool speaks_for_its_parts(QAccessible::Role role) {
    return role == QAccessible::Table || role == QAccessible::List || role == QAccessible::Tree ||
           role == QAccessible::SpinBox || role == QAccessible::ComboBox;
}

// What is not shown is not announced.
inline void collect_unnamed(QAccessibleInterface* node, QStringList& out) {
    if (!node || !node->isValid() || node->state().invisible) return;
    const QAccessible::Role role = node->role();
    if (takes_input(role) && node->text(QAccessible::Name).trimmed().isEmpty()) {
        QObject* object = node->object();
        out << QStringLiteral("%1 '%2'").arg(
            QString::fromLatin1(object ? object->metaObject()->className() : "?"),
            object ? object->objectName() : QString());
    }
    if (speaks_for_its_parts(role)) return;
    for (int i = 0; i < node->childCount(); ++i) collect_unnamed(node->child(i), out);
}

}  // namespace accessible_detail

// The controls under `root` (itself included) that have no accessible name, by class and
// object name; empty when a screen reader can name every one.
inline QString unnamed_controls(QWidget* root) {
    QStringList out;
    accessible_detail::collect_unnamed(QAccessible::queryAccessibleInterface(root), out);
    return out.join(QStringLiteral(", "));
}

// The name a screen reader says for `widget`.
inline QString accessible_name(QWidget* widget) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    return node ? node->text(QAccessible::Name) : QString();
}
