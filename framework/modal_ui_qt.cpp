// The production ModalUi: Qt's message boxes, save dialog and desktop services.

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include "control_text.h"
#include "modal_ui.h"
#include "own_caption.h"

namespace {

// The dialogs take the active window as parent and hold the caller until the user answers, while
// Qt goes on handling events. Code that calls them must therefore expect other handlers to run in
// the meantime.
class QtModalUi : public ModalUi {
  public:
    int ShowMessageBox(const MessageBoxRequest& request) override {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Only the icon part of type is used: the box has a single OK button whatever else type
        // asks for, and an icon not listed here leaves it without one.
        switch (request.type & MB_ICONMASK) {
            case MB_ICONERROR:
                icon = QMessageBox::Critical;
                break;
            case MB_ICONEXCLAMATION:
                icon = QMessageBox::Warning;
                break;
            case MB_ICONINFORMATION:
                icon = QMessageBox::Information;
                break;
            default:
                break;
        }
        QMessageBox box(
            icon, ToQString(request.caption),
            ToQString(request.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
            QMessageBox::Ok, QApplication::activeWindow());
        // Qt would otherwise guess the format and render a text that looks like HTML as markup.
        box.setTextFormat(Qt::PlainText);
        // Done before exec, because changing the flags of a visible window hides it.
        if (OwnCaptions()) UseOwnCaption(box);
        box.exec();
        return IDOK;
    }

    std::optional<std::string> AskSaveFileName(const SaveFileRequest& request) override {
        QFileDialog dialog(QApplication::activeWindow());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(ToQString(request.defaultSuffix));
        // Qt takes the patterns from the parentheses at the end of a filter;
        // a description that already shows them is used as it is.
        QString filter = ToQString(request.filterDescription).trimmed();
        const QString pattern = ToQString(request.filterPattern).trimmed();
        // "Text Files (*.txt) " is trimmed and kept, since it ends with "(*.txt)"; plain "Text
        // Files" becomes "Text Files (*.txt)".
        if (!filter.endsWith("(" + pattern + ")")) filter += " (" + pattern + ")";
        dialog.setNameFilter(filter);
        if (!request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.selectFile(ToQString(request.initialName));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return FromQString(dialog.selectedFiles().front());
    }

    std::optional<std::string> AskOpenFileName(const OpenFileRequest& request) override {
        const QString path = QFileDialog::getOpenFileName(
            QApplication::activeWindow(), ToQString(request.title), {}, ToQString(request.filter));
        if (path.isEmpty()) return std::nullopt;
        return FromQString(path);
    }

    bool OpenDocument(const std::string& path) override {
        // True means the desktop accepted the request, not that the document is on screen.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
    }
    void Beep() override { QApplication::beep(); }
};

QtModalUi g_qtModalUi;
// Never null: SetModalUi replaces nullptr with the Qt object, so GetModalUi need not test it. An
// installed interface must outlive its use here.
ModalUi* g_modalUi = &g_qtModalUi;

}  // namespace

ModalUi& GetModalUi() {
    return *g_modalUi;
}

void SetModalUi(ModalUi* ui) {
    g_modalUi = ui ? ui : &g_qtModalUi;
}

// The type is ignored, so each one gives the same sound.
void MessageBeep(UINT) {
    GetModalUi().Beep();
}
