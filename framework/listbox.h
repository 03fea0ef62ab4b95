#pragma once
// CListBox: the sorted result list. Its entries live in a compact store of the
// framework; the view is told of changes once per handler.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "entry_marks.h"
#include "wnd.h"

class ListStore;

class CListBox : public CWnd {
  public:
    static constexpr int LB_ERR = -1;

    int AddString(std::string_view text);                // LB_ADDSTRING: at the sorted place
    int InsertString(int index, std::string_view text);  // LB_INSERTSTRING: -1 appends
    int DeleteString(int index);                         // LB_DELETESTRING: count left
    int GetCount() const;                                // LB_GETCOUNT
    void GetText(int index, std::string& text) const;
    std::string_view GetTextView(int index) const;  // no copy; valid until the next change
    void ResetContent();                            // LB_RESETCONTENT
    int InitStorage(int items, int bytes);          // LB_INITSTORAGE: a capacity hint

    int GetCurSel() const;     // LB_GETCURSEL: LB_ERR for none
    int SetCurSel(int index);  // LB_SETCURSEL: scrolled into view; -1 clears
    int FindStringExact(int start, std::string_view text) const;  // LB_FINDSTRINGEXACT

    // What a screen reader reads as an entry's description, such as the words
    // found in it; none unless set. Set it once the control is attached.
    void SetEntryDescriber(std::function<std::string(std::string_view entry)> describer);
    // How entries are drawn and described (replaces a describer); only the
    // visible entries are ever asked for. Set it once the control is attached.
    void SetEntryMarker(std::function<EntryMarks(std::string_view entry)> marker);

    // Bytes the entries take, for benchmarks.
    std::size_t MemoryUsed() const;

  private:
    ListStore* Store() const;
};
