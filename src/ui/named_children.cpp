/*
 * Builds the name index once, at construction: an unnamed child is left out of it but its own
 * children are still walked, and objects added or renamed later are not picked up.
 */
#include "ui/named_children.h"

namespace quorvex::ui {

NamedChildren::NamedChildren(const QObject* root) {
    collect(root);
}

QString NamedChildren::toQString(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

void NamedChildren::collect(const QObject* parent) {
    for (QObject* child : parent->children()) {
        if (!child->objectName().isEmpty()) {
            m_byName[child->objectName()].append(child);
            m_named.append(child);
        }
    }
    for (QObject* child : parent->children()) {
        collect(child);
    }
}

} // namespace quorvex::ui
