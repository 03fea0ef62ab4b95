#include "accessibility.h"

#include <QAccessible>

#include "list_accessible.h"
#include "list_view.h"
#include "value_field.h"

namespace {

// Qt asks with the name of each class the object is, most derived first; our
// widgets have no meta-object of their own, so their type decides.
QAccessibleInterface* OurAccessible(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<ListView*>(object)) return new ListAccessible(view);
    if (auto* field = dynamic_cast<ValueField*>(object)) return new ValueFieldAccessible(field);
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&OurAccessible);
        return true;
    }();
    (void)installed;
}
