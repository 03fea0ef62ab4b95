#pragma once
// Private to the framework: the window of a dialog. Builds the template's
// controls (sizes in dialog units converted with the dialog font's metrics)
// and reports their clicks and edits, Esc and the close box, F1 and painting
// to the handlers it was given. It knows nothing of CDialog.

#include <QDialog>
#include <functional>

#include "win_types.h"

struct DialogTemplate;

class DialogWindow : public QDialog {
  public:
    struct Handlers {
        std::function<void(int id, UINT code)> command;  // BN_CLICKED, EN_CHANGE, ID_HELP
        std::function<void()> cancel;                    // Esc, the close box
        std::function<void()> paint;                     // calls PaintDefault() unless minimised
    };

    DialogWindow(const DialogTemplate& dialogTemplate, Handlers handlers);
    // The control created with id; nullptr for none (or -1).
    QWidget* Control(int id) const;
    // F3 and Shift+F3 anywhere in the window send ID_EDIT_FIND_NEXT and
    // ID_EDIT_FIND_PREVIOUS; the list boxes' menus offer them under these texts.
    void AddFindCommands(const QString& nextText, const QString& previousText);
    // A command of the program's own: key anywhere in the window sends id,
    // and the menus of the list boxes and the entry field offer it under text
    // (with the key), after the commands added before it.
    void AddCommand(const QString& text, const QKeySequence& key, int id);
    void PaintDefault();
    void reject() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CreateControls(const DialogTemplate& dialogTemplate);
    QAction* NewCommand(const QString& text, const QKeySequence& key, int id);
    // Gives the menus of the list boxes and the entry field the commands added so far.
    void UpdateMenus();

    Handlers handlers_;
    QPaintEvent* currentPaint_ = nullptr;
    QList<QAction*> menuCommands_;
};
