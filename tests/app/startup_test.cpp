// Start-up: the server switches, the main dialog's modal run and a failed
// platform start.

#include <QTimer>
#include <set>

#include "dialog_fixture.h"
#include "testing_hooks.h"

namespace {

using Args = std::vector<std::string>;

std::vector<QWidget*> VisibleWindows() {
    std::vector<QWidget*> visible;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) visible.push_back(w);
    }
    return visible;
}

class StartupTest : public DialogTest {
  protected:
    void TearDown() override {
        SimulatePlatformInitFailure(false);
        DialogTest::TearDown();
    }

    // Runs InitInstance on a fresh application. A window it shows is recorded
    // and ended with Exit (or Escape where it has no Exit), so a wrongly
    // opened dialog cannot block the test.
    BOOL Start(const Args& arguments) {
        CKeypadApp app;
        app.SetNamesFromExecutable("/opt/tallamor/bin/tallamor");
        app.SetArguments(arguments);
        QTimer closer;
        closer.setInterval(0);
        std::set<QWidget*> ending;  // Exit posts its close: click it once
        QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
            for (QWidget* w : VisibleWindows()) {
                if (!ending.insert(w).second) continue;
                shown.push_back(w->windowTitle().toStdString());
                mainWindowWasIt = app.m_pMainWnd && app.m_pMainWnd->GetSafeHwnd() == w;
                if (auto* exit = w->findChild<QPushButton*>("IDC_EXIT")) {
                    exit->click();
                } else {
                    QTest::keyClick(w, Qt::Key_Escape);
                }
            }
        });
        closer.start();
        const BOOL result = app.InitInstance();
        closer.stop();
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        return result;
    }

    std::vector<std::string> shown;  // captions of windows seen during InitInstance
    bool mainWindowWasIt = false;
};

TEST_F(StartupTest, ServerSwitchesOpenNoWindow) {
    const Args cases[] = {
        {"-Embedding"},
        {"/Embedding"},
        {"-Automation"},
        {"/Automation"},
        {"-EMBEDDING"},
        {"/automation"},
        {"file.txt", "-eMbEdDiNg"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.back());
        shown.clear();
        EXPECT_EQ(Start(arguments), TRUE);
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(VisibleWindows().empty());
    }
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
}

TEST_F(StartupTest, OtherArgumentsRunTheDialogUntilItCloses) {
    const Args cases[] = {
        {}, {"Embedding"}, {"Automation"}, {"--Embedding"}, {"-Embeddings"}, {"-"}, {"/"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.empty() ? "(none)" : arguments.back());
        shown.clear();
        mainWindowWasIt = false;
        EXPECT_EQ(Start(arguments), FALSE);
        EXPECT_EQ(shown, std::vector<std::string>{"Tallamor"});
        EXPECT_TRUE(mainWindowWasIt);
        EXPECT_TRUE(VisibleWindows().empty());
    }
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(std::filesystem::exists(ProfilePath()));  // Exit saved the options
}

TEST_F(StartupTest, FailedPlatformStartSaysSoAndOpensNothing) {
    for (const Args& arguments : {Args{}, Args{"-Embedding"}}) {
        SCOPED_TRACE(arguments.empty() ? "(none)" : arguments.back());
        ui.boxes.clear();
        shown.clear();
        SimulatePlatformInitFailure(true);
        EXPECT_EQ(Start(arguments), FALSE);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text,
                  "OLE initialization failed.  Make sure that the OLE libraries are the correct "
                  "version.");
        EXPECT_EQ(ui.boxes[0].caption, "tallamor");
        EXPECT_EQ(ui.boxes[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(VisibleWindows().empty());
    }
}

}  // namespace
