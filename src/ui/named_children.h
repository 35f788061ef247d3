#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <string_view>

namespace quorvex::ui {

// The one place the windows go from a control's name to the control. The help images are made by six
// owners (the pages, the draw table, the panel, the window) and the tips switch and the help topics find
// them by the names they carry; Qt has no other path from a name to an object than walking the children:
// the walk is made once for a whole table, here and nowhere else. Everything else holds its widgets by
// typed pointers.
class NamedChildren {
public:
    // Walks `root` once, each object's own children before theirs as Qt's search by name goes, so the
    // first match is the same.
    explicit NamedChildren(const QObject* root);

    // The first child named `name` that is a `Object`, the one Qt's own search by name would return.
    template <typename Object = QObject> Object* find(std::string_view name) const {
        for (QObject* candidate : m_byName.value(toQString(name))) {
            if (auto* object = qobject_cast<Object*>(candidate)) {
                return object;
            }
        }
        return nullptr;
    }
    // Every child named `name`.
    QList<QObject*> all(std::string_view name) const { return m_byName.value(toQString(name)); }
    // Every named child.
    const QList<QObject*>& everyNamed() const { return m_named; }

private:
    static QString toQString(std::string_view name);
    void collect(const QObject* parent);

    QHash<QString, QList<QObject*>> m_byName;
    QList<QObject*> m_named;
};

} // namespace quorvex::ui
