#pragma once
// Stand-ins for what would wait for the user or make a noise: they answer
// the way a test or benchmark asks, and record what was shown and played.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "modal_ui.h"
#include "sound.h"

class RecordingUi : public ModalUi {
  public:
    int ShowMessageBox(const MessageBoxRequest& request) override {
        boxes.push_back(request);
        return IDOK;
    }
    std::optional<std::string> AskSaveFileName(const SaveFileRequest& request) override {
        saveRequests.push_back(request);
        if (saveAnswers.empty()) return std::nullopt;
        auto answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    std::optional<std::string> AskOpenFileName(const OpenFileRequest& request) override {
        openRequests.push_back(request);
        if (openAnswers.empty()) return std::nullopt;
        auto answer = openAnswers.front();
        openAnswers.pop_front();
        return answer;
    }
    bool OpenDocument(const std::string& path) override {
        opened.push_back(path);
        return openSucceeds;
    }
    void Beep() override { ++beeps; }

    std::vector<MessageBoxRequest> boxes;
    std::vector<SaveFileRequest> saveRequests;
    std::deque<std::optional<std::string>> saveAnswers;  // nullopt: the user cancels
    std::vector<OpenFileRequest> openRequests;
    std::deque<std::optional<std::string>> openAnswers;  // likewise
    std::vector<std::string> opened;
    bool openSucceeds = true;
    int beeps = 0;
};

class RecordingSound : public SoundPlayer {
  public:
    void PlayAsync(const std::string& fileName) override { played.push_back(fileName); }
    std::vector<std::string> played;
};
