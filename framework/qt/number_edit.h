#pragma once
// Private to the framework: the entry field. Enter goes to the dialog (its
// default button), Tab moves the focus, and only the user's edits raise the
// change notification. The user can enter at most kTextLimit characters;
// longer pastes are cut there. Text the program sets is not limited.

#include <QPlainTextEdit>

class NumberEdit : public QPlainTextEdit {
  public:
    static constexpr qsizetype kTextLimit = 32767;

    explicit NumberEdit(QWidget* parent);
    void SetTextQuietly(const QString& text);
    // Commands of the dialog that the field's menu offers after its own.
    void SetMenuActions(QList<QAction*> actions) { menuActions_ = std::move(actions); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // How many more characters the user may enter in place of the selection.
    qsizetype Room() const;

    QList<QAction*> menuActions_;
};
