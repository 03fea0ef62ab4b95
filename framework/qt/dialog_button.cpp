#include "dialog_button.h"

#include <QEvent>

bool DialogButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        if (isEnabled()) click();
        return true;
    }
    return QPushButton::event(event);
}
