// The Spellings window beside the dialog, driven through its real widgets:
// opening it from the key and both menus, following the entry field, the
// keypad choice, copying, selecting in the main list, a missing word file,
// screen readers, and closing. The words are the small scowl fixture,
// compiled as the build compiles the installed file.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QListView>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "country_numbers.h"
#include "dialog_fixture.h"
#include "fixture_word_file.h"
#include "missing_data.h"
#include "temp_folder.h"
#include "word_lists.h"

namespace {

namespace fs = std::filesystem;
using tallamor::testing_support::ListFolder;
using tallamor::testing_support::TempFolder;
using tallamor::testing_support::WriteFile;

using Row = std::vector<std::string>;  // spelling, words, dial

class SpellingsTest : public DialogTest {
  protected:
    void OpenWithWords(const fs::path& wordFile = FixtureWordFile()) {
        OpenDialog();
        dlg->m_spellings.SetWordFile(wordFile);
    }
    // Ctrl+B in the dialog; waits for the window's first answer.
    void OpenSpellings() {
        QTest::keyClick(Entry(), Qt::Key_B, Qt::ControlModifier);
        ASSERT_NE(Spellings(), nullptr);
        WaitForAnswer();
    }
    // Waits until the window shows the answer for the entry's text.
    void WaitForAnswer() {
        WaitForStatus([](const std::string& status) {
            return !status.empty() && !status.starts_with(SpellingsWindow::kSearchingStatus);
        });
    }
    QDialog* Spellings() const {
        for (auto* window : Window()->findChildren<QDialog*>()) {
            if (window->isVisible() && window->windowTitle() == "Spellings") return window;
        }
        return nullptr;
    }
    template <class W>
    W* Part(const char* name) const {
        W* w = Spellings() ? Spellings()->findChild<W*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QListView* Rows() const { return Part<QListView>("rows"); }
    std::string Status() const { return Part<QLabel>("status")->text().toStdString(); }
    QPushButton* Action(const char* text) const {
        for (auto* button : Spellings()->findChildren<QPushButton*>()) {
            if (button->text() == text) return button;
        }
        ADD_FAILURE() << "no button " << text;
        return nullptr;
    }
    std::vector<Row> ShownRows() const {
        std::vector<Row> rows;
        const QAbstractItemModel* model = Rows()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            Row row;
            for (int c = 0; c < 3; ++c)
                row.push_back(model->index(r, 0).data(Qt::UserRole + c).toString().toStdString());
            rows.push_back(row);
        }
        return rows;
    }
    std::string FirstSpelling() const {
        const auto rows = ShownRows();
        return rows.empty() ? "" : rows.front().front();
    }
    template <class Fn>
    void WaitForStatus(Fn&& done) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Spellings() && done(Status()); }, 5000))
            << "status: " << (Spellings() ? Status() : "(no window)");
    }
    void WaitForNumber(const std::string& number) {
        WaitForStatus([&](const std::string& status) {
            return status.find(" " + number + ",") != std::string::npos ||
                   status == "No words in " + number + ".";
        });
    }
};

TEST_F(SpellingsTest, OpensFromTheKeyAndBothMenusWithTheEntrysSpellings) {
    OpenWithWords();
    TypeInEntry("356-9377");
    OpenSpellings();
    WaitForNumber("356-9377");
    EXPECT_EQ(ShownRows().front(), (Row{"FLOWERS", "flowers", "356-9377"}));
    EXPECT_TRUE(Rows()->hasFocus());
    QTest::keyClick(Rows(), Qt::Key_Escape);
    EXPECT_EQ(Spellings(), nullptr);

    QWidget* places[] = {Entry(), List()};
    for (QWidget* place : places) {
        EXPECT_TRUE(PickFromMenu(place, "&Best spellings...", QKeySequence("Ctrl+B")));
        ASSERT_NE(Spellings(), nullptr);
        WaitForNumber("356-9377");
        Spellings()->close();
    }
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(SpellingsTest, FollowsTheEntryAsTheUserTypesAndThePadChangesIt) {
    OpenWithWords();
    OpenSpellings();
    EXPECT_EQ(Status(), "Type a number in the entry field to see the words it spells.");
    EXPECT_TRUE(ShownRows().empty());

    // Keystroke by keystroke, each waiting less than a search: only the last counts.
    Entry()->setFocus();
    for (const char c : std::string("(356) 93")) {
        QTest::keyClick(Entry(), c);
        QTest::qWait(2);
    }
    QTest::keyClicks(Entry(), "77");
    WaitForNumber("356-9377");  // (356) 9377 read as people write numbers
    EXPECT_EQ(FirstSpelling(), "FLOWERS");

    QTest::keyClick(Entry(), Qt::Key_Backspace);
    WaitForNumber("356-937");
    EXPECT_EQ(ShownRows().front(), (Row{"FLOWERS", "flowers", "356-937"}));  // S not dialled

    Click("IDC_KEY7");  // the program's own change of the entry field
    WaitForNumber("356-9377");
    EXPECT_EQ(FirstSpelling(), "FLOWERS");

    Click("IDC_DEL");
    Click("IDC_DEL");
    SetEntry("356-93x");
    WaitForStatus([](const std::string& s) { return s.find("Not a telephone number") == 0; });
    EXPECT_TRUE(ShownRows().empty());
}

TEST_F(SpellingsTest, AStaleSearchNeverReplacesTheLatestOne) {
    OpenWithWords();
    OpenSpellings();
    // Each text set while the search before it may still run: whatever
    // order they finish in, the window ends with the last text's rows.
    for (int round = 0; round < 20; ++round) {
        SetEntry(round % 2 ? "2255-63" : "356-9377");
        QTest::qWait(round % 4);
    }
    SetEntry("569-377");
    WaitForNumber("569-377");
    // One search at a time, in order: every earlier one ended and posted
    // before the last, so whatever they posted has been handled by now.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Status(), "Spellings of 569-377, best first:");
    EXPECT_EQ(FirstSpelling(), "LOWERS");
}

TEST_F(SpellingsTest, TheKeypadChoiceIsTheWindowsOwnAndKeptNowhere) {
    OpenWithWords();
    TypeInEntry("7849");
    OpenSpellings();
    WaitForNumber("7849");
    EXPECT_EQ(Status(), "No words in 7849.");  // no q on the classic keypad

    QComboBox* keypad = Part<QComboBox>("keypad");
    keypad->setFocus();
    QTest::keyClick(keypad, Qt::Key_Down);
    EXPECT_EQ(keypad->currentText(), "Modern");
    WaitForStatus([](const std::string& s) { return s == "Spellings of 7849, best first:"; });
    EXPECT_EQ(ShownRows().front(), (Row{"QUIZ", "quiz", "7849"}));

    WriteOptions({});
    const std::string profile = ReadFile(ProfilePath());
    Click("IDC_EXIT");
    EXPECT_EQ(ReadFile(ProfilePath()), profile);
}

// Another language's words, from its Debian list compiled into the user's
// cache folder on first use, shown as the language writes them.
TEST_F(SpellingsTest, TheLanguageChoiceSpellsWithThatLanguagesWords) {
    if (!fs::exists("/usr/share/dict/ngerman"))
        TALLAMOR_SKIP_WITHOUT_DATA("wngerman is not installed");
    const TempFolder cache;
    const std::optional<std::string> oldCache =
        std::getenv("XDG_CACHE_HOME") ? std::optional<std::string>(std::getenv("XDG_CACHE_HOME"))
                                      : std::nullopt;
    setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1);
    OpenWithWords();
    TypeInEntry("0800-787273");
    OpenSpellings();
    WaitForNumber("0800-787273");

    QComboBox* keypad = Part<QComboBox>("keypad");
    keypad->setCurrentIndex(1);
    emit keypad->activated(1);  // modern: ß sits on 7
    QComboBox* language = Part<QComboBox>("language");
    ASSERT_EQ(language->itemText(1), "German");
    language->setCurrentIndex(1);
    emit language->activated(1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !ShownRows().empty() && ShownRows().front()[0] == "0800-STRAßE"; }, 60000))
        << Status();
    EXPECT_EQ(ShownRows().front()[1], "Straße");
    // The compiled copy, named by the bytes of the list it was made from.
    const auto copies = ListFolder(cache.Path() / "tallamor");
    EXPECT_TRUE(std::any_of(copies.begin(), copies.end(), [](const std::string& name) {
        return name.starts_with("words-de-") && name.ends_with(".bin");
    })) << testing::PrintToString(copies);
    CloseDialog();
    if (oldCache) {
        setenv("XDG_CACHE_HOME", oldCache->c_str(), 1);
    } else {
        unsetenv("XDG_CACHE_HOME");
    }
}

// Another country's number is grouped as that country writes it, keeps its
// prefixes, and is spelled even when that country's plan lacks it.
TEST_F(SpellingsTest, TheCountryChoiceReadsTheNumberAsThatCountrysOwn) {
    static const tallamor::NumberingPlans built(TALLAMOR_PHONE_PLANS, TALLAMOR_PHONE_PLAN_MODULE);
    OpenWithWords();
    dlg->m_spellings.SetNumberingPlans(built);
    TypeInEntry("08003569377");
    OpenSpellings();
    WaitForNumber("08003569377");

    QComboBox* country = Part<QComboBox>("country");
    ASSERT_EQ(country->itemText(1), "United Kingdom");
    country->setCurrentIndex(1);
    emit country->activated(1);
    WaitForStatus(
        [](const std::string& s) { return s == "Spellings of 0800-356-9377, best first:"; });
    EXPECT_EQ(ShownRows().front(), (Row{"0800-FLOWERS", "flowers", "0800-356-9377"}));

    country->setCurrentIndex(3);  // Australia's plan has no 0800
    emit country->activated(3);
    WaitForStatus([](const std::string& s) {
        return s == "Spellings of 08003569377 (not a valid number of AU), best first:";
    });
    EXPECT_EQ(FirstSpelling(), "0800-FLOWERS");

    // A country code says which country, whatever the choice.
    QTest::keyClick(Entry(), Qt::Key_A, Qt::ControlModifier);
    TypeInEntry("+44 800 356 9377");
    WaitForStatus(
        [](const std::string& s) { return s == "Spellings of +44-800-356-9377, best first:"; });
    EXPECT_EQ(ShownRows().front(), (Row{"+44-800-FLOWERS", "flowers", "+44-800-356-9377"}));
}

TEST_F(SpellingsTest, EnterDoubleClickCtrlCAndCopyCopyTheSelectedSpelling) {
    OpenWithWords();
    TypeInEntry("356-9377");
    OpenSpellings();
    WaitForNumber("356-9377");
    ASSERT_GE(ShownRows().size(), 2u);
    const QString second = QString::fromStdString(ShownRows()[1][0]);
    QTest::keyClick(Rows(), Qt::Key_Down);

    const std::function<void()> ways[] = {
        [&] { QTest::keyClick(Rows(), Qt::Key_Return); },
        [&] { QTest::keyClick(Rows(), Qt::Key_C, Qt::ControlModifier); },
        [&] {
            const QPoint row = Rows()->visualRect(Rows()->model()->index(1, 0)).center();
            QTest::mouseClick(Rows()->viewport(), Qt::LeftButton, {}, row);
            QTest::mouseDClick(Rows()->viewport(), Qt::LeftButton, {}, row);
        },
        [&] { QTest::mouseClick(Action("&Copy"), Qt::LeftButton); },
    };
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        SCOPED_TRACE(way);
        QGuiApplication::clipboard()->clear();
        ways[way]();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), second);
        EXPECT_EQ(Status(), "Copied " + second.toStdString() + ".");
    }
    EXPECT_TRUE(ui.boxes.empty());
}

// While the spellings of a new text are searched for, the rows shown are
// the text's before: the status says so, and they are not copied.
TEST_F(SpellingsTest, RowsOfTheTextBeforeAreNotCopiedWhileTheSearchRuns) {
    OpenWithWords();
    TypeInEntry("356-9377");
    OpenSpellings();
    WaitForNumber("356-9377");
    Rows()->setCurrentIndex(Rows()->model()->index(0, 0));
    QGuiApplication::clipboard()->setText("before");
    SetEntry("2255-63");  // no event handled since: its search has not answered
    EXPECT_EQ(Status(), SpellingsWindow::kSearchingStatus);
    QTest::keyClick(Rows(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    EXPECT_EQ(ui.beeps, 1);

    WaitForNumber("2255-63");
    Rows()->setCurrentIndex(Rows()->model()->index(0, 0));
    QTest::keyClick(Rows(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), FirstSpelling());
}

TEST_F(SpellingsTest, SelectInListPicksTheEntryThatSpellsTheRowOrSaysTheListLacksIt) {
    OpenWithWords();
    TypeInEntry("356-9377");
    OpenSpellings();
    WaitForNumber("356-9377");
    QTest::mouseClick(Action("&Select in list"), Qt::LeftButton);  // the list is empty
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(Status(),
              "The list does not hold FLOWERS: list the words of 356-9377 with Words first.");

    Click("IDC_WORDS");
    QTest::mouseClick(Action("&Select in list"), Qt::LeftButton);
    const int selected = dlg->m_lstResults.GetCurSel();
    ASSERT_GE(selected, 0);
    EXPECT_EQ(dlg->m_lstResults.GetTextView(selected), "FLO-WERS");
    EXPECT_EQ(Status(), "Selected FLO-WERS in the list.");
    EXPECT_EQ(ui.beeps, 1);
}

TEST_F(SpellingsTest, TheListEntryOfASpelling) {
    struct Case {
        const char* dialledLetters;
        const char* sample;  // any entry of the list
        const char* entry;
    };
    const Case cases[] = {
        {"flowers", "DJM-WDPP", "flo-wers"},
        {"flower7", "DJM-WDPP", "flo-werp"},              // a digit kept: its first letter
        {"1800flowers", "1T00DJMWD-PP", "1t00flowe-rs"},  // 0 and 1 stay
        {"callme", "AAJJMD", "callme"},                   // no dash in the list
        {"quiz", "PTGW", ""},                             // no q on the list's keypad
        {"flowers", "DJMWDP", ""},                        // another number's list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialledLetters);
        EXPECT_EQ(ListEntryOf(SpellingRow{"", "", "", c.dialledLetters}, c.sample), c.entry);
    }
}

TEST_F(SpellingsTest, WithoutTheWordFileItSaysSoAndShowsNothingElse) {
    const TempFolder empty;
    const fs::path missing = empty.Path() / "words.bin";
    WriteFile(empty.Path() / "cut.bin", "TALLAMOR");
    for (const fs::path& file : {missing, empty.Path() / "cut.bin", fs::path()}) {
        SCOPED_TRACE(file.string());
        OpenWithWords(file);
        TypeInEntry("356-9377");
        OpenSpellings();
        const tallamor::DictionaryLoad load =
            tallamor::LoadCompiledDictionary(file, {}, tallamor::Keypad::Classic);
        ASSERT_FALSE(load.error.empty());
        EXPECT_EQ(Status(), load.error);
        EXPECT_TRUE(ShownRows().empty());
        EXPECT_FALSE(Action("&Copy")->isEnabled());
        EXPECT_TRUE(ui.boxes.empty());
        CloseDialog();
    }
}

TEST_F(SpellingsTest, ScreenReadersReadTheRowsAsAListWithTheirWords) {
    OpenWithWords();
    TypeInEntry("356-9377");
    OpenSpellings();
    WaitForNumber("356-9377");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Rows());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Spellings");
    ASSERT_EQ(list->childCount(), static_cast<int>(ShownRows().size()));
    QAccessibleInterface* first = list->child(0);
    EXPECT_EQ(first->role(), QAccessible::ListItem);
    EXPECT_EQ(first->text(QAccessible::Name), "FLOWERS");
    EXPECT_EQ(first->text(QAccessible::Description), "Words: flowers. Dial 356-9377.");
    for (const auto& [name, label] :
         {std::pair{"keypad", "Keypad:"}, std::pair{"language", "Language:"},
          std::pair{"country", "Country:"}}) {
        const auto labels = QAccessible::queryAccessibleInterface(Part<QComboBox>(name))
                                ->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), label);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Spellings())->text(QAccessible::Name),
              "Spellings");
}

TEST_F(SpellingsTest, OpensBesideTheDialogOnScreenAndGoesWithIt) {
    // Wherever the dialog stands (at the screen's corner, in its middle, half
    // off it), the window opens wholly on the screen, at its full size.
    for (int place = 0; place < 3; ++place) {
        SCOPED_TRACE(place);
        OpenWithWords();
        const QRect screen = Window()->screen()->availableGeometry();
        const QPoint at[] = {
            screen.topLeft(),
            screen.center() - QPoint(Window()->width() / 2, Window()->height() / 2),
            {screen.right() - Window()->width() / 2, screen.top() + 10},
        };
        Window()->move(at[place]);
        TypeInEntry("356-9377");
        OpenSpellings();
        const QRect frame = Spellings()->frameGeometry();
        EXPECT_TRUE(screen.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }

    SetEntry("2255-63");  // a search still running as the dialog goes
    CloseDialog();        // waits for the search: what it posted is queued now
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
