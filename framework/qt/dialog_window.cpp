#include "dialog_window.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <vector>

#include "accessibility.h"
#include "control_names.h"
#include "control_text.h"
#include "dialog_button.h"
#include "dialog_template.h"
#include "list_view.h"
#include "number_edit.h"
#include "value_field.h"

DialogWindow::DialogWindow(const DialogTemplate& dialogTemplate, Handlers handlers)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      handlers_(std::move(handlers)) {
    setObjectName(QString("IDD_%1").arg(dialogTemplate.id));
    setWindowTitle(ToQString(dialogTemplate.caption));
    setAccessibleName(ToQString(dialogTemplate.caption));
    QFont font = QApplication::font();
    font.setPointSize(dialogTemplate.fontPointSize);
    setFont(font);
    InstallAccessibleFactory();
    CreateControls(dialogTemplate);
}

void DialogWindow::CreateControls(const DialogTemplate& t) {
    // Dialog units: x in quarters of the font's average character width,
    // y in eighths of its height.
    const QFontMetrics metrics(font());
    const int baseX =
        (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") + 26) /
        52;
    const int baseY = metrics.height();
    const auto px = [&](int units, int base, int div) { return (units * base + div / 2) / div; };
    setFixedSize(px(t.cx, baseX, 4), px(t.cy, baseY, 8));

    std::vector<QWidget*> widgets;
    std::vector<QWidget*> groupBoxes;
    for (const ControlTemplate& c : t.controls) {
        QWidget* widget = nullptr;
        const DWORD type = c.style & BS_TYPEMASK;
        const int id = c.id;
        switch (c.kind) {
            case ControlKind::Edit: {
                auto* edit = new NumberEdit(this);
                connect(edit, &QPlainTextEdit::textChanged, this,
                        [this, id] { handlers_.command(id, EN_CHANGE); });
                widget = edit;
                break;
            }
            case ControlKind::ListBox: {
                auto* view = new ListView(this, (c.style & LBS_SORT) != 0);
                view->setEditTriggers(QAbstractItemView::NoEditTriggers);
                view->setSelectionMode(QAbstractItemView::SingleSelection);
                widget = view;
                break;
            }
            case ControlKind::Static: {
                // A static with an id shows what the program sets: a value.
                auto* label = c.id != -1 ? new ValueField(this) : new QLabel(this);
                label->setTextFormat(Qt::PlainText);  // user text is never markup
                if (c.style & SS_SUNKEN) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                label->setAlignment(((c.style & SS_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft) |
                                    Qt::AlignVCenter);
                widget = label;
                break;
            }
            case ControlKind::Button: {
                if (type == BS_GROUPBOX) {
                    widget = new QGroupBox(this);
                    groupBoxes.push_back(widget);
                    break;
                }
                auto* button = new DialogButton(this);
                if (type == BS_AUTOCHECKBOX) {
                    // A push-like check box toggles itself; Enter is never its own.
                    button->setCheckable(true);
                    button->setAutoDefault(false);
                } else {
                    button->setAutoDefault(true);
                    button->setDefault(type == BS_DEFPUSHBUTTON);
                }
                SetMultiLineCaption(button, (c.style & BS_MULTILINE) != 0);
                connect(button, &QPushButton::clicked, this,
                        [this, id] { handlers_.command(id, BN_CLICKED); });
                widget = button;
                break;
            }
        }
        SetControlId(widget, c.id);
        widget->setObjectName(c.idName.empty() ? QString() : ToQString(c.idName));
        widget->setFocusPolicy((c.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
        SetControlText(widget, c.text);
        widget->setGeometry(px(c.x, baseX, 4), px(c.y, baseY, 8), px(c.cx, baseX, 4),
                            px(c.cy, baseY, 8));
        widgets.push_back(widget);
    }
    // Names for screen readers; a label names its control as its buddy too.
    const std::vector<ControlName> names = ControlNames(t);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        widgets[i]->setAccessibleName(ToQString(names[i].name));
        if (names[i].label == -1) continue;
        if (auto* label =
                qobject_cast<QLabel*>(widgets[static_cast<std::size_t>(names[i].label)])) {
            label->setBuddy(widgets[i]);
        }
    }
    // Frames stay behind the controls they surround.
    for (QWidget* box : groupBoxes) box->lower();
}

QWidget* DialogWindow::Control(int id) const {
    if (id == -1) return nullptr;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (ControlId(child) == id) return child;
    }
    return nullptr;
}

void DialogWindow::reject() {
    handlers_.cancel();
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    currentPaint_ = event;
    handlers_.paint();
    currentPaint_ = nullptr;
}

void DialogWindow::PaintDefault() {
    if (currentPaint_ != nullptr) QDialog::paintEvent(currentPaint_);
}

QAction* DialogWindow::NewCommand(const QString& text, const QKeySequence& key, int id) {
    auto* action = new QAction(text, this);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, id] { handlers_.command(id, 0); });
    addAction(action);
    return action;
}

void DialogWindow::AddFindCommands(const QString& nextText, const QString& previousText) {
    menuCommands_.append(NewCommand(nextText, QKeySequence(Qt::Key_F3), ID_EDIT_FIND_NEXT));
    menuCommands_.append(
        NewCommand(previousText, QKeySequence(Qt::SHIFT | Qt::Key_F3), ID_EDIT_FIND_PREVIOUS));
    UpdateMenus();
}

void DialogWindow::AddCommand(const QString& text, const QKeySequence& key, int id) {
    menuCommands_.append(NewCommand(text, key, id));
    UpdateMenus();
}

void DialogWindow::UpdateMenus() {
    for (auto* view : findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly)) {
        if (auto* list = dynamic_cast<ListView*>(view)) list->SetMenuActions(menuCommands_);
    }
    for (auto* edit : findChildren<QPlainTextEdit*>(Qt::FindDirectChildrenOnly)) {
        if (auto* number = dynamic_cast<NumberEdit*>(edit)) number->SetMenuActions(menuCommands_);
    }
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        handlers_.command(ID_HELP, 0);
        return;
    }
    QDialog::keyPressEvent(event);
}
