#pragma once
// Starting the platform application safely. Before Qt starts: a Wayland
// compositor without a seat gets no input method (Qt's Wayland input method
// crashes without one, and there is no keyboard to type with anyway). While
// Qt starts: its messages are held back; if no platform can start (no
// graphical session), the program says so in one line and ends with status 1,
// or 0 for a server start, which needs no window. Once Qt has started the
// held messages go out as usual and the environment is as it was.

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

class PlatformStart {
  public:
    // noSessionLine: what to print when there is no graphical session.
    // serverStart: the command line asks for a server start.
    PlatformStart(std::string noSessionLine, bool serverStart);
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

    // Qt has started: releases the held messages and restores the environment.
    void Started();
    // Whether the compositor draws title bars itself (false off Wayland).
    bool ServerDecorations() const { return serverDecorations_; }

  private:
    struct HeldMessage {
        QtMsgType type;
        std::string category;
        QString text;
    };
    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text);

    std::string noSessionLine_;
    bool serverStart_ = false;
    bool serverDecorations_ = false;
    bool setInputMethod_ = false;
    bool started_ = false;
    QtMessageHandler previous_ = nullptr;
    std::vector<HeldMessage> held_;
};
