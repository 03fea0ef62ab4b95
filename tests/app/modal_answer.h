#pragma once
// Answers a real modal window (a message box, the save dialog) from inside
// the modal loop of the command that opens it. It looks for the window every
// 20 ms until a deadline, so a window that comes late is still answered; a
// window that never comes, or that the answer leaves open (a failed ASSERT
// returns early), fails the test and is closed, so the test never waits on it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>

template <class Window>
class ModalAnswer {
  public:
    // what: the window's name in failure messages.
    ModalAnswer(std::string what, std::function<void(Window&)> answer, int deadlineMs = 20000)
        : what_(std::move(what)), answer_(std::move(answer)), deadlineMs_(deadlineMs) {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(20);
    }
    ~ModalAnswer() {
        if (!answered_ && !timedOut_) ADD_FAILURE() << "no " << what_ << " was shown";
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

  private:
    static Window* Shown() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<Window*>(w); window && window->isVisible()) {
                return window;
            }
        }
        return nullptr;
    }

    void Poll() {
        if (Window* window = Shown()) {
            timer_.stop();
            answered_ = true;
            answer_(*window);
            if (window->isVisible()) {
                ADD_FAILURE() << "the " << what_ << " was left open";
                window->reject();
            }
        } else if (clock_.elapsed() > deadlineMs_) {
            timer_.stop();
            timedOut_ = true;
            ADD_FAILURE() << "no " << what_ << " within " << deadlineMs_ << " ms";
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        }
    }

    std::string what_;
    std::function<void(Window&)> answer_;
    int deadlineMs_;
    QElapsedTimer clock_;
    QTimer timer_;
    bool answered_ = false;
    bool timedOut_ = false;
};
