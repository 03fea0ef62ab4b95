#include "dialog_fixture.h"

TEST_F(DialogTest, WordsOn23ListsNineWords) {
    OpenDialog();
    TypeInEntry("23");
    QTest::keyClick(Entry(), Qt::Key_Return);
    EXPECT_EQ(ListEntries(), (std::vector<std::string>{"AD", "AE", "AF", "BD", "BE", "BF", "CD", "CE", "CF"}));
    EXPECT_EQ(Shown("IDC_TOTAL"), "9");
    EXPECT_EQ(ViewRows(), 9);
}
