// Save: the save request, the bytes written, replacing a file, and every way
// the write can fail without losing the user's list or an existing file.

#include <sys/mount.h>
#include <unistd.h>

#include <QFileDialog>
#include <QLineEdit>
#include <map>
#include <optional>
#include <set>

#include "commands_fixture.h"
#include "file_size_limit.h"
#include "modal_answer.h"

namespace fs = std::filesystem;

namespace {

const std::string kWordsOn23Lower =
    "Created by Tallamor - Orlenby\r\n\r\nNumber/Word = 23\r\n\r\nPermutations: 9\r\n\r\n"
    "ad\r\nae\r\naf\r\nbd\r\nbe\r\nbf\r\ncd\r\nce\r\ncf\r\n";

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class SaveTest : public CommandsTest {
  protected:
    void TearDown() override {
        // Mounts and locked folders go first, so the fixture can remove its folder.
        for (auto it = mounts_.rbegin(); it != mounts_.rend(); ++it)
            ::umount2(it->c_str(), MNT_DETACH);
        for (const fs::path& path : locked_) {
            std::error_code ec;
            fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        }
        CommandsTest::TearDown();
    }

    // Answers the next save request with path and clicks Save.
    void SaveAs(const fs::path& path) {
        ui.saveAnswers.push_back(path.string());
        Click("IDC_SAVE");
    }

    // A new folder holding a tmpfs of the given size; empty when mounting is not possible.
    fs::path MountTmpfs(const std::string& name, const std::string& options) {
        if (::geteuid() != 0) return {};
        const fs::path dir = Folder() / name;
        fs::create_directory(dir);
        if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0) return {};
        mounts_.push_back(dir);
        return dir;
    }

    // A folder no one may write to, holding files. Permissions do not stop
    // root, so root gets a tmpfs remounted read-only. Empty when neither works.
    fs::path ReadOnlyFolder(const std::map<std::string, std::string>& files) {
        if (::geteuid() == 0) {
            const fs::path dir = MountTmpfs("readonly", "size=1m");
            if (dir.empty()) return {};
            for (const auto& [name, bytes] : files) WriteBytes(dir / name, bytes);
            if (::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=1m") != 0) {
                return {};
            }
            return dir;
        }
        const fs::path dir = Folder() / "readonly";
        fs::create_directory(dir);
        for (const auto& [name, bytes] : files) {
            WriteBytes(dir / name, bytes);
            fs::permissions(dir / name, fs::perms::owner_read);
        }
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        locked_.push_back(dir);
        return dir;
    }

    void ExpectFailedToOpen(const fs::path& path) {
        const MessageBoxRequest box = OnlyBox();
        EXPECT_EQ(box.text, "Failed to open " + path.string());
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.type, MB_OK | MB_ICONERROR);
    }

  private:
    std::vector<fs::path> mounts_;
    std::vector<fs::path> locked_;
};

TEST_F(SaveTest, EmptyListSaysNothingToSaveWithoutAskingForAName) {
    Open();
    Run("IDC_WORDS", "23");
    Click("IDC_CLEAR");
    Click("IDC_SAVE");
    const MessageBoxRequest box = OnlyBox();
    EXPECT_EQ(box.text, "Nothing to save!");
    EXPECT_EQ(box.caption, "tallamor");
    EXPECT_EQ(box.type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(ui.saveRequests.empty());
}

// The same request every time, whatever was chosen before; cancelling does nothing.
TEST_F(SaveTest, AsksForATextFileNamedTelewordEachTime) {
    Open();
    Run("IDC_WORDS", "23");
    SaveAs(Folder() / "first.txt");
    const DialogState before = State();
    Click("IDC_SAVE");  // cancelled

    ASSERT_EQ(ui.saveRequests.size(), 2u);
    for (const SaveFileRequest& request : ui.saveRequests) {
        EXPECT_EQ(request.initialName, "teleword.txt");
        EXPECT_EQ(request.defaultSuffix, "txt");
        EXPECT_EQ(request.filterDescription, "Text Files (*.txt) ");
        EXPECT_EQ(request.filterPattern, " *.txt");
        EXPECT_TRUE(request.overwritePrompt);
    }
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(Names(Folder()), (std::set<std::string>{"config", "first.txt"}));
    EXPECT_EQ(State(), before);
}

struct ContentCase {
    const char* name;
    const char* command;
    std::string text;
    bool upperCase;
    std::string bytes;
};

class SaveContentTest : public SaveTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(SaveContentTest, WritesHeaderAndEntriesWithCrLf) {
    const ContentCase& c = GetParam();
    Open({.upperCase = c.upperCase});
    Run(c.command, c.text);
    const DialogState before = State();
    SaveAs(Folder() / "results.txt");
    EXPECT_EQ(ReadFile(Folder() / "results.txt"), c.bytes);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(State(), before);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Save, SaveContentTest,
    ::testing::Values(ContentCase{"WordsOn23", "IDC_WORDS", "23", false, kWordsOn23Lower},
                      ContentCase{"DashedWordsUpper", "IDC_WORDS", "2-", true,
                                  "Created by Tallamor - Orlenby\r\n\r\nNumber/Word = 2-\r\n\r\n"
                                  "Permutations: 3\r\n\r\nA-\r\nB-\r\nC-\r\n"},
                      // The one entry is empty: the file ends in three CR LF pairs.
                      ContentCase{"NumberWithEmptyEntry", "IDC_TONUMBER", "qz", true,
                                  "Created by Tallamor - Orlenby\r\n\r\nNumber/Word = qz\r\n\r\n"
                                  "Permutations: 1\r\n\r\n\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// The header names what the list was made from, not what the entry holds now.
TEST_F(SaveTest, HeaderKeepsTheLastCommandsTextAfterTheEntryChanged) {
    Open({.upperCase = false, .clearNumber = true});
    Run("IDC_WORDS", "23");
    TypeInEntry("4");
    SaveAs(Folder() / "typed.txt");
    Click("IDC_DEL");
    SaveAs(Folder() / "cleared.txt");
    EXPECT_EQ(ReadFile(Folder() / "typed.txt"), kWordsOn23Lower);
    EXPECT_EQ(ReadFile(Folder() / "cleared.txt"), kWordsOn23Lower);
}

TEST_F(SaveTest, WritesEntriesInTheCaseOfTheLastToggle) {
    Open({.upperCase = false});
    Run("IDC_WORDS", "23");
    Click("IDC_UPPERCASE");
    SaveAs(Folder() / "upper.txt");
    EXPECT_EQ(ReadFile(Folder() / "upper.txt"),
              "Created by Tallamor - Orlenby\r\n\r\nNumber/Word = 23\r\n\r\nPermutations: 9\r\n\r\n"
              "AD\r\nAE\r\nAF\r\nBD\r\nBE\r\nBF\r\nCD\r\nCE\r\nCF\r\n");
}

TEST_F(SaveTest, ReplacesAnExistingFileAndKeepsItsPermissions) {
    Open({.upperCase = false});
    Run("IDC_WORDS", "23");
    const fs::path path = Folder() / "old.txt";
    WriteBytes(path, std::string(4096, 'x'));
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    fs::permissions(path, mode);

    SaveAs(path);

    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(ReadFile(path), kWordsOn23Lower);
    EXPECT_EQ(fs::status(path).permissions(), mode);
    EXPECT_EQ(Names(Folder()), (std::set<std::string>{"config", "old.txt"}));
}

// The real save dialog adds the default suffix to a name typed without one.
TEST_F(SaveTest, NameTypedWithoutExtensionGetsTxt) {
    Open({.upperCase = false});
    Run("IDC_WORDS", "23");
    struct QtDialogUi : RecordingUi {
        ModalUi* qt = nullptr;
        std::optional<std::string> AskSaveFileName(const SaveFileRequest& request) override {
            return qt->AskSaveFileName(request);
        }
    } qtDialogUi;
    SetModalUi(nullptr);
    qtDialogUi.qt = &GetModalUi();
    SetModalUi(&qtDialogUi);

    QString shownName;
    const ModalAnswer<QFileDialog> answer("save dialog", [&](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr) << "no file name field";
        shownName = name->text();
        dialog.setDirectory(QString::fromStdString(Folder().string()));
        name->clear();
        QTest::keyClicks(name, "results");
        static_cast<QDialog&>(dialog).accept();  // as the Save button does
    });
    Click("IDC_SAVE");

    EXPECT_EQ(shownName, "teleword.txt");
    EXPECT_TRUE(qtDialogUi.boxes.empty());
    EXPECT_EQ(ReadFile(Folder() / "results.txt"), kWordsOn23Lower);
}

struct OpenFailureCase {
    const char* name;
    std::string path;  // under the test folder
};

class SaveOpenFailureTest : public SaveTest,
                            public ::testing::WithParamInterface<OpenFailureCase> {};

TEST_P(SaveOpenFailureTest, SaysFailedToOpenAndChangesNothing) {
    Open();
    Run("IDC_WORDS", "23");
    fs::create_directory(Folder() / "folder");
    const fs::path path = Folder() / GetParam().path;
    const DialogState before = State();

    SaveAs(path);

    ExpectFailedToOpen(path);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Names(Folder()), (std::set<std::string>{"config", "folder"}));
    EXPECT_TRUE(fs::is_empty(Folder() / "folder"));
}

INSTANTIATE_TEST_SUITE_P(Save, SaveOpenFailureTest,
                         ::testing::Values(OpenFailureCase{"MissingFolder", "missing/out.txt"},
                                           OpenFailureCase{"PathIsAFolder", "folder"}),
                         [](const auto& row) { return std::string(row.param.name); });

class SaveReadOnlyTest : public SaveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SaveReadOnlyTest, ReadOnlyFolderSaysFailedToOpenAndLeavesItAsItWas) {
    const bool existing = GetParam();
    std::map<std::string, std::string> files;
    if (existing) files["results.txt"] = "old results\r\n";
    const fs::path dir = ReadOnlyFolder(files);
    if (dir.empty()) GTEST_SKIP() << "no read-only folder can be made here";
    Open();
    Run("IDC_WORDS", "23");
    const DialogState before = State();

    SaveAs(dir / "results.txt");

    ExpectFailedToOpen(dir / "results.txt");
    EXPECT_EQ(State(), before);
    std::set<std::string> names;
    for (const auto& [name, bytes] : files) {
        names.insert(name);
        EXPECT_EQ(ReadFile(dir / name), bytes);
    }
    EXPECT_EQ(Names(dir), names);
}

INSTANTIATE_TEST_SUITE_P(Save, SaveReadOnlyTest, ::testing::Bool(), [](const auto& row) {
    return std::string(row.param ? "ExistingFile" : "NewFile");
});

// Notes what a folder holds each time a message box appears.
struct FolderAtBoxUi : RecordingUi {
    fs::path folder;
    std::vector<std::set<std::string>> namesAtBox;
    int ShowMessageBox(const MessageBoxRequest& request) override {
        namesAtBox.push_back(Names(folder));
        return RecordingUi::ShowMessageBox(request);
    }
};

// A disk that fills up: a small tmpfs (only root may mount one), or a limit on
// the size of the files this process writes, which any user may set.
enum class FullDisk { SmallTmpfs, FileSizeLimit };

void PrintTo(FullDisk way, std::ostream* out) {
    *out << (way == FullDisk::SmallTmpfs ? "SmallTmpfs" : "FileSizeLimit");
}

class SaveFullDiskTest : public SaveTest, public ::testing::WithParamInterface<FullDisk> {};

// Writing goes to a temporary renamed over the file only when complete, so a
// full disk leaves the old file whole; the temporary is gone before the box.
TEST_P(SaveFullDiskTest, SaysSoAndLeavesTheOldFileWhole) {
    fs::path dir;
    if (GetParam() == FullDisk::SmallTmpfs) {
        dir = MountTmpfs("small", "size=16k");
        if (dir.empty()) GTEST_SKIP() << "needs root to mount a small tmpfs";
    } else {
        dir = Folder() / "out";
        fs::create_directory(dir);
    }
    const fs::path path = dir / "results.txt";
    const std::string old = "old results\r\n";
    WriteBytes(path, old);
    Open();
    Run("IDC_WORDS", "2222222222");  // 59049 entries, about 700 KB
    const DialogState before = State();
    ASSERT_EQ(before.list.size(), 59049u);
    FolderAtBoxUi atBox;
    atBox.folder = dir;
    atBox.saveAnswers.push_back(path.string());
    SetModalUi(&atBox);

    {
        std::optional<tallamor::testing_support::FileSizeLimit> limit;
        if (GetParam() == FullDisk::FileSizeLimit) limit.emplace(16 << 10);
        Click("IDC_SAVE");
    }

    ASSERT_EQ(atBox.boxes.size(), 1u);
    const MessageBoxRequest& box = atBox.boxes.front();
    EXPECT_EQ(box.text, "Disk full while accessing " + path.string() + ".");
    EXPECT_EQ(box.caption, "tallamor");
    EXPECT_EQ(box.type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(atBox.namesAtBox.front(), (std::set<std::string>{"results.txt"}));
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(Names(dir), (std::set<std::string>{"results.txt"}));
    EXPECT_EQ(State(), before);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Save, SaveFullDiskTest,
                         ::testing::Values(FullDisk::SmallTmpfs, FullDisk::FileSizeLimit),
                         [](const auto& row) { return ::testing::PrintToString(row.param); });

}  // namespace
