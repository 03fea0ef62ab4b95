#include "platform_start.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "wayland_probe.h"

namespace {
// Qt may log from its own threads while it starts: the handler and Started
// meet under this lock.
std::mutex g_startingMutex;
PlatformStart* g_starting = nullptr;  // guarded by g_startingMutex
QtMessageHandler g_previous = nullptr;  // likewise
}  // namespace

PlatformStart::PlatformStart(std::string noSessionLine, bool serverStart)
    : noSessionLine_(std::move(noSessionLine)), serverStart_(serverStart) {
    const WaylandOffer wayland = ProbeWaylandCompositor();
    serverDecorations_ = wayland.serverDecorations;
    if (wayland.reached && !wayland.seat && std::getenv("QT_IM_MODULE") == nullptr) {
        setenv("QT_IM_MODULE", "none", 1);
        setInputMethod_ = true;
    }
    {
        const std::lock_guard lock(g_startingMutex);
        g_starting = this;
        previous_ = qInstallMessageHandler(&PlatformStart::Hold);
        g_previous = previous_;
    }
}

PlatformStart::~PlatformStart() {
    Started();
}

void PlatformStart::Started() {
    if (started_) return;
    started_ = true;
    qInstallMessageHandler(previous_);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(g_startingMutex);
        g_starting = nullptr;
        held.swap(held_);
    }
    // Children such as a help browser choose their own input method.
    if (setInputMethod_) unsetenv("QT_IM_MODULE");
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (previous_ != nullptr) previous_(message.type, context, message.text);
    }
}

void PlatformStart::Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(g_startingMutex);
    if (g_starting == nullptr) {
        // A message from another thread just as start-up ended goes on as usual.
        if (g_previous != nullptr) {
            g_previous(type, context, text);
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(text));
        }
        return;
    }
    PlatformStart& self = *g_starting;
    if (type == QtFatalMsg) {
        // Qt found no platform it could start and would abort now.
        if (self.serverStart_) std::_Exit(0);
        std::fprintf(stderr, "%s\n", self.noSessionLine_.c_str());
        std::_Exit(1);
    }
    self.held_.push_back({type, context.category ? context.category : "", text});
}
