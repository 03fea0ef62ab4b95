// Data exchange through the main dialog's own field list.

#include <climits>

#include "dialog_fixture.h"
#include "resource_ids.h"

namespace {

TEST_F(DialogTest, CheckExchangeOutResetsValuesOutsideZeroToTwo) {
    const std::tuple<BOOL, BOOL, bool> cases[] = {
        // stored, field after, box checked
        {0, 0, false},  {1, 1, true},        {2, 2, false},       {3, 0, false},
        {-1, 0, false}, {INT_MAX, 0, false}, {INT_MIN, 0, false},
    };
    OpenDialog();
    for (const auto& [stored, field, checked] : cases) {
        SCOPED_TRACE(stored);
        dlg->m_bClearNumber = !checked;
        dlg->UpdateData(FALSE);
        dlg->m_bClearNumber = stored;
        EXPECT_TRUE(dlg->UpdateData(FALSE));
        EXPECT_EQ(dlg->m_bClearNumber, field);
        EXPECT_EQ(Button("IDC_CLEARNUMBER")->isChecked(), checked);
    }
}

TEST_F(DialogTest, TotalThatIsNoIntegerStopsTheExchange) {
    const char* const bad[] = {"abc", "12abc", "", " ", "1.5", "99999999999", "0x10"};
    OpenDialog();
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        ui.boxes.clear();
        dlg->GetDlgItem(IDC_TOTAL)->SetWindowText(text);
        // Values the exchange in would change: the boxes are on, on, off.
        dlg->m_nPermutations = 33;
        dlg->m_bTouchTones = 7;
        dlg->m_bUpperCase = 0;
        dlg->m_bClearNumber = 1;
        dlg->m_strPermuted = "kept";
        EXPECT_FALSE(dlg->UpdateData(TRUE));
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, "Please enter an integer.");
        EXPECT_EQ(ui.boxes[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
        EXPECT_EQ(dlg->m_nPermutations, 33);
        EXPECT_EQ(dlg->m_bTouchTones, 7);
        EXPECT_EQ(dlg->m_bUpperCase, 0);
        EXPECT_EQ(dlg->m_bClearNumber, 1);
        EXPECT_EQ(dlg->m_strPermuted, "kept");
    }
}

TEST_F(DialogTest, TotalThatIsAnIntegerIsTaken) {
    const std::pair<const char*, int> cases[] = {
        {"42", 42}, {" 42 ", 42}, {"-7", -7}, {"+3", 3}, {"2147483647", INT_MAX},
    };
    OpenDialog();
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        dlg->GetDlgItem(IDC_TOTAL)->SetWindowText(text);
        dlg->m_strPermuted = "replaced";
        EXPECT_TRUE(dlg->UpdateData(TRUE));
        EXPECT_EQ(dlg->m_nPermutations, value);
        EXPECT_EQ(dlg->m_strPermuted, "");
        EXPECT_EQ(dlg->m_bTouchTones, 1);
    }
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
