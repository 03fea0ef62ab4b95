#pragma once
// Private to the framework: the widget behind RowsWindow (rows_window.h). A
// tool dialog with combo boxes, a status label, a list drawn in columns
// under a header, and push buttons. It knows nothing of the program: the
// texts come in, and choices, actions and closing go out through callbacks.

#include <QAbstractListModel>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QListView;
class QPushButton;

struct RowsDialogRow {
    QStringList cells;
    QString description;
};

// The rows: named by the first cell (display and accessible text) and
// described by the description; CellRole + i gives cell i.
class RowsModel : public QAbstractListModel {
  public:
    static constexpr int CellRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;
    void SetRows(std::vector<RowsDialogRow> rows);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    const std::vector<RowsDialogRow>& rows() const { return rows_; }

  private:
    std::vector<RowsDialogRow> rows_;
};

class RowsDialog : public QDialog {
  public:
    struct ChoiceText {
        QString name, label;
        QStringList options;
    };
    struct Texts {
        QString title;
        std::vector<ChoiceText> choices;
        QString listName, close;
        QStringList columns, actions;
    };
    struct Handlers {
        std::function<void(int choice, int option)> choice;
        std::function<void(int action, int row)> action;
        std::function<void()> closed;
    };

    RowsDialog(QWidget* owner, const Texts& texts, Handlers handlers);

    void SetStatus(const QString& text);
    void SetRows(std::vector<RowsDialogRow> rows);
    int SelectedRow() const;
    int Choice(int choice) const;
    QListView* List() const { return list_; }
    // Where each column begins and the right edge of the last, for a width
    // of width pixels: the widest text of each column, shrunk alike when
    // they do not fit, the last column taking what is left.
    std::vector<int> ColumnEdges(int width) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Act(int action);
    void UpdateButtons();
    void MeasureColumns();

    Handlers handlers_;
    QStringList columns_;
    std::vector<QComboBox*> choices_;
    QLabel* status_ = nullptr;
    QListView* list_ = nullptr;
    RowsModel* model_ = nullptr;
    QWidget* header_ = nullptr;
    std::vector<QPushButton*> actions_;
    std::vector<int> widths_;  // the widest text of each column, with padding
};
