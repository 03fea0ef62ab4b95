#pragma once
// RowsWindow: a modeless tool window beside a dialog and owned by it, for a
// list the program fills as the dialog's data changes: choices (combo
// boxes, side by side), a status line, rows of text in columns, and buttons
// that act on the selected row. Enter, a double-click and Ctrl+C on a row run the first
// action. Esc and its close button hide it; it goes when its dialog goes.
// It opens beside the dialog, wholly on the dialog's screen, and draws its
// own caption where the dialog does.
//
// Screen readers read the rows as a list: each row is named by its first
// cell and described by its description.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CWnd;

struct RowsWindowChoice {
    std::string name;   // for tests and tools: "keypad"
    std::string label;  // with its mnemonic: "&Keypad:"
    std::vector<std::string> options;
};

struct RowsWindowText {
    std::string title;
    std::vector<RowsWindowChoice> choices;
    std::string listName;  // for screen readers
    std::vector<std::string> columns;
    std::vector<std::string> actions;  // button texts, with mnemonics
    std::string close;                 // the close button's text
};

struct WindowRow {
    std::vector<std::string> cells;  // one per column
    std::string description;         // read after the first cell; the tooltip
};

class RowsWindow {
  public:
    struct Handlers {
        std::function<void(int choice, int option)> choice;  // the user picked another option
        std::function<void(int action, int row)> action;     // row: -1 for none selected
        std::function<void()> closed;                        // the user closed the window
    };

    RowsWindow(RowsWindowText text, Handlers handlers);
    ~RowsWindow();
    RowsWindow(const RowsWindow&) = delete;
    RowsWindow& operator=(const RowsWindow&) = delete;

    // Shows the window beside owner's window, or activates it when it is
    // open. The list has the keyboard focus.
    void Open(CWnd& owner);
    bool IsOpen() const;
    void Close();

    void SetStatus(std::string_view text);
    // Replaces the rows; the first is selected.
    void SetRows(std::vector<WindowRow> rows);
    int SelectedRow() const;       // -1 for none
    int Choice(int choice) const;  // the option picked

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
