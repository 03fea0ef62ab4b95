#pragma once
// Private to the framework: the widget behind TableWindow (table_window.h).
// A tool dialog with combo boxes, a find field, a status label, a progress
// bar and Cancel, a table over a model that asks for each cell as it is
// drawn, and push buttons. It knows nothing of the program.

#include <QAbstractTableModel>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

#include "table_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

// Rows asked for as they are shown: no copy of a million rows.
class CellsModel : public QAbstractTableModel {
  public:
    CellsModel(QStringList columns, QObject* parent)
        : QAbstractTableModel(parent), columns_(std::move(columns)) {}
    void SetRows(std::size_t count, TableWindow::Cell cell);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QStringList columns_;
    std::size_t count_ = 0;
    TableWindow::Cell cell_;
};

class TableDialog : public QDialog {
  public:
    TableDialog(QWidget* owner, const TableWindowText& text, TableWindow::Handlers handlers);

    void SetStatus(const QString& text);
    void SetBusy(bool busy);
    void SetRows(std::size_t count, TableWindow::Cell cell);
    std::vector<std::size_t> SelectedRows() const;
    int Choice(int choice) const;
    void SetChoice(int choice, int option);
    QTableView* Table() const { return table_; }

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void Sort(int column);
    void UpdateButtons();

    TableWindow::Handlers handlers_;
    std::vector<QComboBox*> choices_;
    QLineEdit* find_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer* ticker_ = nullptr;
    QTableView* table_ = nullptr;
    CellsModel* model_ = nullptr;
    std::vector<QPushButton*> actions_;
    int sortColumn_ = -1;
    bool descending_ = false;
};
