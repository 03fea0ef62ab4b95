#pragma once
// TableWindow: a modeless window beside a dialog and owned by it, for a long
// table the program fills in the background: choices (combo boxes), a find
// field, a status line, a progress bar with a Cancel button while work runs,
// a table of any number of rows whose cells are asked for only when shown
// (a million rows cost no widget each), and buttons. A click on a column's
// header sorts by it (again: the other way). Ctrl+C and Ctrl+V in the
// table, and a file dropped on the window, go to the program. Esc and
// its close button hide it; it goes when its dialog goes.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rows_window.h"

class CWnd;

struct TableWindowText {
    std::string title;
    std::vector<RowsWindowChoice> choices;
    std::string findLabel;  // with its mnemonic: "&Find:"
    std::string tableName;  // for screen readers
    std::vector<std::string> columns;
    std::vector<std::string> actions;  // button texts, with mnemonics
    std::string cancel;                // the Cancel button's text while work runs
    std::string close;
};

class TableWindow {
  public:
    // Calls from the window to the program, on the UI thread.
    struct Handlers {
        std::function<void(int choice, int option)> choice;
        std::function<void(const std::string& text)> find;  // the find field's text changed
        std::function<void(int action)> action;             // a button, or Ctrl+C for 0
        std::function<void(int column, bool descending)> sort;
        std::function<void(const std::string& path)> dropped;  // a file dropped on the window
        std::function<void(const std::string& text)> pasted;   // Ctrl+V in the table
        std::function<void()> cancel;
        // While work runs: how far it is, 0 to 100, asked a few times a second.
        std::function<int()> progress;
    };
    // The cell text of a row and column, asked for only when it is shown.
    using Cell = std::function<std::string(std::size_t row, int column)>;

    TableWindow(TableWindowText text, Handlers handlers);
    ~TableWindow();
    TableWindow(const TableWindow&) = delete;
    TableWindow& operator=(const TableWindow&) = delete;

    // Shows the window beside owner's window, or activates it when it is open.
    void Open(CWnd& owner);
    bool IsOpen() const;
    void Close();

    void SetStatus(std::string_view text);
    // Shows the progress bar and Cancel while busy, asking Handlers::progress.
    void SetBusy(bool busy);
    // Replaces the rows: count of them, their cells from cell (kept until the
    // next call). The first row is selected and has the focus when any.
    void SetRows(std::size_t count, Cell cell);
    // The selected rows, in order.
    std::vector<std::size_t> SelectedRows() const;
    int Choice(int choice) const;
    void SetChoice(int choice, int option);
    // Shows a long text in a window of its own (the lines that are no numbers).
    void ShowText(std::string_view title, std::string_view text);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
