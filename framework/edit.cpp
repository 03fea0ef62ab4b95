#include "edit.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

constexpr const char* kWatcherName = "change-watcher";

}  // namespace

void CEdit::SetChangeWatcher(std::function<void()> watcher) {
    auto* edit = qobject_cast<QPlainTextEdit*>(widget_);
    if (edit == nullptr) return;
    // The watcher's connection lives as long as this object, a child of the edit.
    delete edit->findChild<QObject*>(kWatcherName, Qt::FindDirectChildrenOnly);
    if (!watcher) return;
    auto* context = new QObject(edit);
    context->setObjectName(kWatcherName);
    // The document's own signal: the edit's is blocked while the program sets the text.
    QObject::connect(edit->document(), &QTextDocument::contentsChanged, context,
                     std::move(watcher));
}
