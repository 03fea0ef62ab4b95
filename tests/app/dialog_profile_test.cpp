// The three options in the profile: read when the dialog opens, written only
// by Exit, with every other byte of the file kept.

#include <QDialog>
#include <fstream>
#include <functional>

#include "dialog_fixture.h"
#include "profile_ini.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    int tones, upper, clearNumber;
    bool operator==(const Options&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Options& o) {
    return out << "{" << o.tones << ", " << o.upper << ", " << o.clearNumber << "}";
}

class ProfileTest : public DialogTest {
  protected:
    Options Boxes() const {
        return {Button("IDC_TOUCHTONES")->isChecked(), Button("IDC_UPPERCASE")->isChecked(),
                Button("IDC_CLEARNUMBER")->isChecked()};
    }
    Options Fields() const { return {dlg->m_bTouchTones, dlg->m_bUpperCase, dlg->m_bClearNumber}; }
    Options Stored() const {
        const std::string text = ReadFile(ProfilePath());
        const auto value = [&](const char* section, const char* entry) {
            const auto stored = IniRead(text, section, entry);
            return stored ? ParseLeadingInt(*stored) : -100;
        };
        return {value("Touch Tones", "Play"), value("Results", "Upper Case"),
                value("Results", "Clear Number")};
    }
    void ClickAllOptions() {
        Click("IDC_TOUCHTONES");
        Click("IDC_UPPERCASE");
        Click("IDC_CLEARNUMBER");
    }
    // Whether the dialog ended as a cancelled one once posted messages ran.
    void ExpectClosed() {
        QApplication::processEvents();
        EXPECT_FALSE(Window()->isVisible());
        EXPECT_EQ(static_cast<QDialog*>(Window())->result(), IDCANCEL);
    }
};

struct LoadCase {
    const char* name;
    std::string profile;
    Options expected;  // boxes and fields alike
};

TEST_F(ProfileTest, OpeningShowsTheStoredOptions) {
    const LoadCase cases[] = {
        {"only Touch Tones stored", "[Touch Tones]\nPlay=0\n", {0, 1, 0}},
        {"all stored",
         "[Touch Tones]\nPlay=0\n[Results]\nUpper Case=0\nClear Number=1\n",
         {0, 0, 1}},
        {"names in other case",
         "[TOUCH TONES]\nplay=0\n[results]\nUPPER CASE=0\nclear number=1\n",
         {0, 0, 1}},
        {"blanks and CRLF", "  [ Results ]  \r\n  Clear Number  =  1  \r\n", {1, 1, 1}},
        {"out of range values",
         "[Touch Tones]\nPlay=5\n[Results]\nUpper Case=-1\nClear Number=7\n",
         {0, 0, 0}},
        {"no number", "[Touch Tones]\nPlay=yes\n", {0, 1, 0}},
        {"empty file", "", {1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteProfile(c.profile);
        OpenDialog();
        EXPECT_EQ(Boxes(), c.expected);
        EXPECT_EQ(Fields(), c.expected);
        EXPECT_TRUE(ui.boxes.empty());
        CloseDialog();
        EXPECT_EQ(ReadFile(ProfilePath()), c.profile);
    }
}

TEST_F(ProfileTest, ExitWritesTheOptionsAndClosesTheDialog) {
    OpenDialog();
    Click("IDC_TOUCHTONES");
    Click("IDC_UPPERCASE");
    Click("IDC_EXIT");
    EXPECT_TRUE(Window()->isVisible());  // the close is posted
    ExpectClosed();
    EXPECT_EQ(ReadFile(ProfilePath()),
              "[Touch Tones]\nPlay=0\n[Results]\nUpper Case=0\nClear Number=0\n");
    CloseDialog();

    OpenDialog();
    EXPECT_EQ(Boxes(), (Options{0, 0, 0}));
    ClickAllOptions();
    Click("IDC_EXIT");
    ExpectClosed();
    EXPECT_EQ(Stored(), (Options{1, 1, 1}));
    CloseDialog();

    OpenDialog();
    EXPECT_EQ(Boxes(), (Options{1, 1, 1}));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ProfileTest, EscapeAndTheCloseBoxWriteNothing) {
    const std::string existing = "; mine\n[Touch Tones]\nPlay=1\n";
    for (const bool haveProfile : {false, true}) {
        for (const char* how : {"Escape", "Escape in the entry", "close box"}) {
            SCOPED_TRACE(std::string(haveProfile ? "profile, " : "no profile, ") + how);
            std::error_code ec;
            fs::remove(ProfilePath(), ec);
            if (haveProfile) WriteProfile(existing);
            OpenDialog();
            ClickAllOptions();
            if (how == std::string("Escape")) {
                QTest::keyClick(Window(), Qt::Key_Escape);
            } else if (how == std::string("Escape in the entry")) {
                Entry()->setFocus();
                QTest::keyClick(Entry(), Qt::Key_Escape);
            } else {
                Window()->close();
            }
            ExpectClosed();
            if (haveProfile) {
                EXPECT_EQ(ReadFile(ProfilePath()), existing);
            } else {
                EXPECT_FALSE(fs::exists(ProfilePath()));
            }
            CloseDialog();
        }
    }
}

struct KeepCase {
    const char* name;
    std::string before;
    std::string after;  // after Exit with the options as read
};

TEST_F(ProfileTest, ExitKeepsEverythingElseInTheFile) {
    const KeepCase cases[] = {
        {"comments, other sections, odd spacing, CRLF",
         "; Tallamor settings\r\n[Window]\r\nLeft = 10\r\n\r\n[touch tones]\r\n  PLAY  =  0 \r\n"
         "\r\n[Results]\r\nupper case=1\r\n; end\r\n",
         "; Tallamor settings\r\n[Window]\r\nLeft = 10\r\n\r\n[touch tones]\r\nPlay=0\r\n"
         "\r\n[Results]\r\nUpper Case=1\r\n; end\r\nClear Number=0\r\n"},
        {"other section only, no final line end", "[Other]\nkey = value",
         "[Other]\nkey = value\n[Touch Tones]\nPlay=1\n[Results]\nUpper Case=1\nClear Number=0\n"},
        {"entries as written", "[Touch Tones]\nPlay=1\n\n[Results]\nUpper Case=0\nClear Number=1\n",
         "[Touch Tones]\nPlay=1\n\n[Results]\nUpper Case=0\nClear Number=1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteProfile(c.before);
        OpenDialog();
        Click("IDC_EXIT");
        ExpectClosed();
        EXPECT_EQ(ReadFile(ProfilePath()), c.after);
        CloseDialog();
    }
}

// Something in the profile's way: the dialog opens with the defaults, Exit
// still closes it, and what was in the way stays as it was.
TEST_F(ProfileTest, ExitLeavesWhatIsInTheProfilesWayAlone) {
    struct ObstacleCase {
        const char* name;
        // Given XDG_CONFIG_HOME: puts the obstacle there; tells it is as it was.
        std::function<void(const fs::path& config)> place;
        std::function<bool(const fs::path& config)> unchanged;
    };
    const ObstacleCase cases[] = {
        {"the profile is a folder",
         [](const fs::path& config) { fs::create_directories(config / "tallamor.INI"); },
         [](const fs::path& config) {
             return fs::is_directory(config / "tallamor.INI") &&
                    fs::is_empty(config / "tallamor.INI");
         }},
        {"the profile's folder cannot be made: a file is in its way",
         [](const fs::path& config) { std::ofstream(config.parent_path()) << "x"; },
         [this](const fs::path& config) { return ReadFile(config.parent_path()) == "x"; }},
    };
    int n = 0;
    for (const ObstacleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path config = Folder() / ("case" + std::to_string(++n)) / "config";
        c.place(config);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        AfxGetApp()->SetNamesFromExecutable("/opt/tallamor/bin/tallamor");
        OpenDialog();
        EXPECT_EQ(Boxes(), (Options{1, 1, 0}));
        ClickAllOptions();
        Click("IDC_EXIT");
        ExpectClosed();
        EXPECT_TRUE(c.unchanged(config));
        EXPECT_TRUE(ui.boxes.empty());
        CloseDialog();
    }
}

}  // namespace
