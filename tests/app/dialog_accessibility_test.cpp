// What a screen reader finds in the main dialog, read in process through
// QAccessible: the controls' names and roles, the value fields' values, and
// the result list's count, rows and selection.

#include <QAccessible>
#include <algorithm>
#include <set>

#include "dialog_fixture.h"
#include "temp_folder.h"

namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(iface, nullptr);
    return iface;
}

std::string Text(const QAccessibleInterface* iface, QAccessible::Text t) {
    return iface ? iface->text(t).toStdString() : "(none)";
}

struct NamedControl {
    const char* idName;
    QAccessible::Role role;
    const char* name;
};

TEST_F(DialogTest, EveryControlHasAHumanNameAndItsRole) {
    const NamedControl controls[] = {
        {"IDC_NUMBER", QAccessible::EditableText, "Number or word"},
        {"IDC_KEY1", QAccessible::Button, "1"},
        {"IDC_KEY2", QAccessible::Button, "2 abc"},
        {"IDC_KEY9", QAccessible::Button, "9 wxy"},
        {"IDC_DASH", QAccessible::Button, "Dash"},
        {"IDC_KEY0", QAccessible::Button, "0"},
        {"IDC_DEL", QAccessible::Button, "Delete"},
        {"IDC_WORDS", QAccessible::Button, "Words"},
        {"IDC_EXIT", QAccessible::Button, "Exit"},
        {"IDC_TOUCHTONES", QAccessible::CheckBox, "Touch Tones"},
        {"IDC_CLEARNUMBER", QAccessible::CheckBox, "Clear Number After Generate"},
        {"IDC_RESULTS", QAccessible::List, "Results"},
        {"IDC_PERMUTED", QAccessible::StaticText, "Permuted Number/Word:"},
        {"IDC_TOTAL", QAccessible::StaticText, "Total Permutations:"},
    };
    OpenDialog();
    for (const NamedControl& c : controls) {
        SCOPED_TRACE(c.idName);
        QAccessibleInterface* iface = Accessible(Control(c.idName));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), c.role);
        EXPECT_EQ(Text(iface, QAccessible::Name), c.name);
    }

    // No control is known by its id; only the three untitled frames go unnamed.
    QAccessibleInterface* dialog = Accessible(Window());
    ASSERT_EQ(dialog->childCount(), 31);
    int unnamed = 0;
    for (int i = 0; i < dialog->childCount(); ++i) {
        const std::string name = Text(dialog->child(i), QAccessible::Name);
        EXPECT_EQ(name.find("IDC_"), std::string::npos) << name;
        if (name.empty()) {
            ++unnamed;
            EXPECT_EQ(dialog->child(i)->role(), QAccessible::Grouping);
        }
    }
    EXPECT_EQ(unnamed, 3);
}

TEST_F(DialogTest, ValueFieldsAreNamedByTheirLabelsAndShowTheirValues) {
    OpenDialog();
    TypeInEntry("555-1234");
    QTest::keyClick(Entry(), Qt::Key_Return);

    const std::pair<const char*, std::string> fields[] = {{"IDC_TOTAL", "729"},
                                                          {"IDC_PERMUTED", "555-1234"}};
    for (const auto& [idName, value] : fields) {
        SCOPED_TRACE(idName);
        QAccessibleInterface* iface = Accessible(Control(idName));
        EXPECT_EQ(Text(iface, QAccessible::Value), value);
        QAccessibleTextInterface* text = iface->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->characterCount(), static_cast<int>(value.size()));
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), value);
        EXPECT_TRUE(iface->state().readOnly);
        // The label says what the value is.
        const auto labels = iface->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(Text(labels[0].first, QAccessible::Name), Text(iface, QAccessible::Name));
    }

    Click("IDC_CLEAR");
    EXPECT_EQ(Text(Accessible(Control("IDC_TOTAL")), QAccessible::Value), "0");
    EXPECT_EQ(Text(Accessible(Control("IDC_PERMUTED")), QAccessible::Value), "");
}

TEST_F(DialogTest, ResultListReadsItsCountRowsSelectionAndVisibleRows) {
    OpenDialog();
    QAccessibleInterface* list = Accessible(List());
    EXPECT_EQ(list->childCount(), 0);
    EXPECT_EQ(list->child(0), nullptr);
    TypeInEntry("555-1234");
    QTest::keyClick(Entry(), Qt::Key_Return);
    QApplication::processEvents();  // the view lays out its new rows

    // Count and rows.
    ASSERT_EQ(list->childCount(), 729);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 729);
    EXPECT_EQ(table->columnCount(), 1);
    QAccessibleInterface* first = list->child(0);
    QAccessibleInterface* last = list->child(728);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->role(), QAccessible::ListItem);
    EXPECT_EQ(Text(first, QAccessible::Name), "JJJ-1ADG");
    EXPECT_EQ(Text(last, QAccessible::Name), "LLL-1CFI");
    EXPECT_EQ(first->parent(), list);
    EXPECT_EQ(list->indexOfChild(last), 728);
    EXPECT_EQ(list->child(729), nullptr);

    // Only the rows in view are on screen, and a point finds its row.
    EXPECT_FALSE(first->state().offscreen);
    EXPECT_TRUE(last->state().offscreen);
    QAccessibleInterface* second = list->child(1);
    EXPECT_EQ(list->childAt(second->rect().center().x(), second->rect().center().y()), second);

    // Selection, by mouse and keyboard, and the current row.
    EXPECT_TRUE(table->selectedRows().isEmpty());
    const QModelIndex row3 = List()->model()->index(3, 0);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualRect(row3).center());
    EXPECT_EQ(table->selectedRows(), QList<int>{3});
    EXPECT_TRUE(list->child(3)->state().selected);
    EXPECT_TRUE(list->child(3)->state().focused);
    QTest::keyClick(List(), Qt::Key_End);
    EXPECT_EQ(table->selectedRows(), QList<int>{728});
    EXPECT_FALSE(list->child(3)->state().selected);
    EXPECT_FALSE(last->state().offscreen);
    EXPECT_TRUE(first->state().offscreen);

    // A screen reader can select a row itself; nothing else changes.
    EXPECT_TRUE(table->selectRow(10));
    EXPECT_EQ(table->selectedRows(), QList<int>{10});
    EXPECT_EQ(List()->currentIndex().row(), 10);
    EXPECT_EQ(Shown("IDC_TOTAL"), "729");
    EXPECT_TRUE(ui.boxes.empty());

    // After Clear the rows read before are gone.
    Click("IDC_CLEAR");
    EXPECT_EQ(list->childCount(), 0);
    EXPECT_TRUE(table->selectedRows().isEmpty());
}

TEST_F(DialogTest, EntriesHaveADescriptionOnlyWhenOneIsGiven) {
    const tallamor::testing_support::TempFolder noWordLists;
    OpenDialog();
    dlg->m_listWords.SetWordFile(noWordLists.Path() / "words.bin");  // no words to name
    TypeInEntry("23");
    QTest::keyClick(Entry(), Qt::Key_Return);
    QAccessibleInterface* list = Accessible(List());
    EXPECT_EQ(Text(list->child(0), QAccessible::Description), "");

    dlg->m_lstResults.SetEntryDescriber(
        [](std::string_view entry) { return "spells " + std::string(entry); });
    EXPECT_EQ(Text(list->child(0), QAccessible::Description), "spells AD");
    EXPECT_EQ(Text(list->child(8), QAccessible::Description), "spells CF");
}

// A screen reader that walks every entry of a long list leaves no more than
// a few hundred accessible objects behind; the rows it still reads stay.
TEST_F(DialogTest, WalkingALongListKeepsFewAccessibleObjects) {
    OpenDialog();
    TypeInEntry("23456789");
    QTest::keyClick(Entry(), Qt::Key_Return);
    QAccessibleInterface* list = Accessible(List());
    ASSERT_EQ(list->childCount(), 6561);

    std::vector<QAccessible::Id> ids;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* row = list->child(i);
        ASSERT_NE(row, nullptr);
        ids.push_back(QAccessible::uniqueId(row));
    }
    const auto alive = std::count_if(ids.begin(), ids.end(), [](QAccessible::Id id) {
        return QAccessible::accessibleInterface(id) != nullptr;
    });
    EXPECT_LE(alive, 1000);
    EXPECT_GT(alive, 0);
    // The last row read is still the same object.
    EXPECT_EQ(QAccessible::uniqueId(list->child(6560)), ids.back());
    EXPECT_EQ(Text(list->child(6560), QAccessible::Name), ListEntries().back());
}

}  // namespace
