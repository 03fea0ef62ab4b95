// The Choose window beside the dialog, driven through its real widgets:
// opened with Ctrl+O and from the menus (a file chooser first), a list
// ranked in the background with its bad lines shown, narrowed by the find
// field, sorted, copied, exported, pasted, and a ranking cancelled. The words
// are the small scowl fixture, compiled as the build compiles the installed
// file; the model's rows are held to tallamor-cli in tests/choosing.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableView>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include "dialog_fixture.h"
#include "fixture_word_file.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using tallamor::testing_support::TempFolder;
using tallamor::testing_support::WriteFile;

// Numbers as a carrier lists them, one line no number.
const std::string kOffered =
    "617-555-2665\n"
    "not a number\n"
    "1-800-356-9377\n"
    "212-555-0000\n";

// Fixture that drives the Choose window through its own widgets, which it finds below the dialog's
// window by title, object name or button text. Rankings and searches finish after the event that
// started them, so a test waits on a condition with a time limit before it reads the table or the
// status.
class ChooseTest : public DialogTest {
  protected:
    // The word file is set before any list is ranked, so the spellings expected in these tests
    // come from the fixture's words.
    void OpenWithWords() {
        OpenDialog();
        dlg->m_choose.SetWordFile(FixtureWordFile());
    }
    fs::path ListFile(const std::string& text) {
        // Raised before use, so a test's first file is list1.txt and its second list2.txt; the
        // status checks rely on these names.
        const fs::path path = folder_.Path() / ("list" + std::to_string(++files_) + ".txt");
        WriteFile(path, text);
        return path;
    }
    // Ctrl+O in the dialog, the chooser answered with path.
    void OpenList(const fs::path& path) {
        // The answer is queued first because the key click handles the shortcut, and with it the
        // chooser, before it returns.
        ui.openAnswers.push_back(path.string());
        QTest::keyClick(Entry(), Qt::Key_O, Qt::ControlModifier);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(Choose(), nullptr);
        WaitUntilRanked();
    }
    void WaitUntilRanked() {
        // Being idle is not enough, since without a shown list there is nothing to read. The
        // status goes into the failure message to tell how far the ranking came.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !dlg->m_choose.Busy() && dlg->m_choose.Shown() != nullptr; }, 10000))
            << Status();
        // Delivers events still queued when the condition came true, so the caller reads settled
        // widgets.
        QCoreApplication::processEvents();
    }
    QDialog* Choose() const {
        // Matches visible dialogs only, so a Choose window that exists but is hidden counts as not
        // open.
        for (auto* window : Window()->findChildren<QDialog*>()) {
            if (window->isVisible() && window->windowTitle() == ChooseWindow::kTitle) return window;
        }
        return nullptr;
    }
    template <class W>
    W* Part(const char* name) const {
        // A missing part is reported with its name and returned as null; callers that use the
        // result at once need the window open.
        W* w = Choose() ? Choose()->findChild<W*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QTableView* Table() const { return Part<QTableView>("table"); }
    std::string Status() const {
        // Gives a placeholder when no window is open, so it can stand in any failure message.
        return Choose() ? Part<QLabel>("status")->text().toStdString() : "(no window)";
    }
    QPushButton* Action(const char* text) const {
        for (auto* button : Choose()->findChildren<QPushButton*>()) {
            // The text is compared with its mnemonic mark, so callers write "&Export..." and not
            // "Export...".
            if (button->text() == text) return button;
        }
        ADD_FAILURE() << "no button " << text;
        return nullptr;
    }
    std::vector<std::string> Column(int column) const {
        std::vector<std::string> cells;
        const QAbstractItemModel* model = Table()->model();
        // Walks the model the table shows, so the cells come in the current sort order and without
        // the rows the find field hides.
        for (int r = 0; r < model->rowCount(); ++r)
            cells.push_back(model->index(r, column).data().toString().toStdString());
        return cells;
    }

    TempFolder folder_;
    int files_ = 0;
};

TEST_F(ChooseTest, OpensAListRankedBestFirstWithItsBadLinesShown) {
    OpenWithWords();
    OpenList(ListFile(kOffered));
    ASSERT_EQ(ui.openRequests.size(), 1u);
    // 555-0000 is easy to remember; the fixture has no word in 617-555-2665.
    EXPECT_EQ(Column(0),
              (std::vector<std::string>{"1-800-356-9377", "212-555-0000", "617-555-2665"}));
    // FLOWERS is 356-9377 on the keys: F3 L5 O6 W9 E3 R7 S7. The last column holds the same number
    // as bare digits, with its leading 1.
    EXPECT_EQ(Column(1).front(), "1-800-FLOWERS");
    EXPECT_EQ(Column(3).front(), "18003569377");
    EXPECT_TRUE(Table()->selectionModel()->isRowSelected(0, {})) << "the best selected";
    EXPECT_TRUE(Table()->hasFocus());
    // The file has four lines: three numbers are ranked and the one bad line is counted apart.
    EXPECT_NE(Status().find("3 numbers of list1.txt, best first. 1 line is no number"),
              std::string::npos)
        << Status();
    EXPECT_FALSE(Part<QProgressBar>("progress")->isVisible());

    // The bad line, never dropped: shown with its line number.
    QTest::mouseClick(Action("Bad &lines..."), Qt::LeftButton);
    auto* text = Choose()->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->toPlainText().toStdString().find("line 2: Not a telephone number: not a "
                                                     "number"),
              std::string::npos);
}

TEST_F(ChooseTest, OpensFromTheMenusAndACancelledChooserOpensNothing) {
    OpenWithWords();
    // No answer is queued, which the fixture takes as a cancelled chooser: the request is
    // recorded, yet no window opens.
    EXPECT_TRUE(PickFromMenu(List(), "C&hoose a number...", QKeySequence("Ctrl+O")));
    EXPECT_EQ(ui.openRequests.size(), 1u);
    EXPECT_EQ(Choose(), nullptr) << "the chooser was cancelled";
}

TEST_F(ChooseTest, FindNarrowsSortsCopiesAndExportsWhatIsShown) {
    OpenWithWords();
    OpenList(ListFile(kOffered));
    auto* find = Part<QLineEdit>("find");
    find->setFocus();
    // COOL is 2665 on the keys (C2 O6 O6 L5), so the search finds 617-555-2665 although its own
    // spelling holds no word.
    QTest::keyClicks(find, "cool");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Table()->model()->rowCount() == 1; }, 5000));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"617-555-COOL"}));
    EXPECT_NE(Status().find("1 number of 3 hold cool"), std::string::npos) << Status();

    find->clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Table()->model()->rowCount() == 3; }, 5000));
    // The number column, then the other way.
    QHeaderView* header = Table()->horizontalHeader();
    // Five pixels in from the section's corner keeps the click off its edge, where a press would
    // resize the column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, 5));
    // Ascending number order happens to equal the best-first order of this list, so it is the
    // second click, which reverses it, that shows the header sorts.
    EXPECT_EQ(Column(0),
              (std::vector<std::string>{"1-800-356-9377", "212-555-0000", "617-555-2665"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(Column(0).front(), "617-555-2665");

    Table()->setFocus();
    // After the second header click row 0 is 617-555-2665, the number expected on the clipboard
    // and first in the export.
    Table()->selectRow(0);
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    // A copied row is its four cells joined by tabs and ended by a line feed, the bare digits
    // last.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "617-555-2665\t" + Column(1).front() + "\t" + Column(2).front() + "\t6175552665\n");

    const fs::path exported = folder_.Path() / "chosen.csv";
    ui.saveAnswers.push_back(exported.string());
    QTest::mouseClick(Action("&Export..."), Qt::LeftButton);
    const std::string csv = ReadFile(exported);
    EXPECT_TRUE(csv.starts_with("number,spelling,score,digits\r\n617-555-2665,")) << csv;
    // One header and three numbers make four line ends, so the bad line is not exported.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);
}

TEST_F(ChooseTest, PastedNumbersMakeAListAndARankingCanBeCancelled) {
    OpenWithWords();
    OpenList(ListFile(kOffered));
    QApplication::clipboard()->setText("1-800-356-9377\n212-555-0000\n");
    Table()->setFocus();
    QTest::keyClick(Table(), Qt::Key_V, Qt::ControlModifier);
    // The list shown before has three rows, so a count of two can only be the pasted one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Table()->model()->rowCount() == 2; }, 10000));
    EXPECT_NE(Status().find("2 numbers of the pasted numbers"), std::string::npos) << Status();

    // A file dropped on the window is read as Open reads it.
    QMimeData dropped;
    // The second ListFile call of this test writes list2.txt, which tells this list from the equal
    // one opened first. The events only point to the mime data, so it has to outlive them.
    dropped.setUrls({QUrl::fromLocalFile(QString::fromStdString(ListFile(kOffered).string()))});
    // Qt offers a drop only to a widget that accepted the drag, so the enter event goes first and
    // its acceptance is checked.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(Choose(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(Choose(), &drop);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Table()->model()->rowCount() == 3; }, 10000));
    EXPECT_NE(Status().find("of list2.txt"), std::string::npos) << Status();

    // A long list: Cancel stops it, and the list shown before stays.
    std::string many;
    // Runs from 1-800-2000000 to 1-800-2199999, enough to keep the ranking busy until Cancel is
    // clicked.
    for (int i = 0; i < 200000; ++i) many += "1-800-" + std::to_string(2000000 + i) + "\n";
    dlg->m_choose.UseText(many, "many");
    EXPECT_TRUE(Part<QProgressBar>("progress")->isVisible());
    QTest::mouseClick(Part<QPushButton>("cancel"), Qt::LeftButton);
    // Checked without waiting: the click itself has to end the busy state, even if the background
    // work answers later.
    EXPECT_FALSE(dlg->m_choose.Busy());
    EXPECT_FALSE(Part<QProgressBar>("progress")->isVisible());
    EXPECT_NE(Status().find("cancelled"), std::string::npos) << Status();
    EXPECT_EQ(Column(0).size(), 3u) << "the list shown before stays";
    // The next list comes after the cancelled one's answer, which shows nothing.
    dlg->m_choose.UseText("1-800-356-9377\n", "one");
    // A list is already shown, so this wait depends on Busy() being true as soon as UseText
    // returns.
    WaitUntilRanked();
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1-800-356-9377"}));
}

TEST_F(ChooseTest, APatternTypedWhileRankingNarrowsTheListOnceRankedAndAfterACancel) {
    OpenWithWords();
    OpenList(ListFile(kOffered));
    // Sorted by number: the order stays for the lists to come.
    QHeaderView* header = Table()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, 5));

    std::string more = kOffered;
    // Steps of 37 spread the numbers up to 1-800-2110963, and some hold the pattern typed below: i
    // = 15 gives 1-800-2000555.
    for (int i = 0; i < 3000; ++i) more += "1-800-" + std::to_string(2000000 + i * 37) + "\n";
    dlg->m_choose.UseText(more, "more");
    auto* find = Part<QLineEdit>("find");
    find->setFocus();
    QTest::keyClicks(find, "555");  // while it ranks
    // Idle alone could be seen before the search has answered, so the status must name the pattern
    // too.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !dlg->m_choose.Busy() && Status().find(" hold 555,") != std::string::npos; },
        20000))
        << Status();
    const std::vector<std::string> found = Column(0);
    // The header was clicked for the earlier list; sorted rows here show that the order carried
    // over to the new one.
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    EXPECT_EQ(std::count(found.begin(), found.end(), "617-555-2665"), 1);
    EXPECT_EQ(std::count(found.begin(), found.end(), "1-800-356-9377"), 0);

    // A ranking cancelled: the list and its search go on as before.
    dlg->m_choose.UseText(more + more, "twice");
    QTest::mouseClick(Part<QPushButton>("cancel"), Qt::LeftButton);
    find->clear();
    QTest::keyClicks(find, "5552665");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Column(0).size() == 1; }, 10000)) << Status();
    EXPECT_EQ(Column(0), (std::vector<std::string>{"617-555-2665"}));
    find->clear();
    // The list named more holds the three offered numbers and 3000 generated ones, so over 3000
    // rows means the whole list is back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Column(0).size() > 3000; }, 10000)) << Status();
    EXPECT_EQ(Column(0).front(), "1-800-2000000") << "still sorted by number";
    EXPECT_NE(Status().find("numbers of more"), std::string::npos) << Status();
}

}  // namespace
