#include "platform_start.h"

#include <cstdio>
#include <cstdlib>

#include "wayland_probe.h"

namespace {
PlatformStart* g_starting = nullptr;
}

PlatformStart::PlatformStart(std::string noSessionLine, bool serverStart)
    : noSessionLine_(std::move(noSessionLine)), serverStart_(serverStart) {
    const WaylandOffer wayland = ProbeWaylandCompositor();
    serverDecorations_ = wayland.serverDecorations;
    if (wayland.reached && !wayland.seat && std::getenv("QT_IM_MODULE") == nullptr) {
        setenv("QT_IM_MODULE", "none", 1);
        setInputMethod_ = true;
    }
    g_starting = this;
    previous_ = qInstallMessageHandler(&PlatformStart::Hold);
}

PlatformStart::~PlatformStart() {
    Started();
}

void PlatformStart::Started() {
    if (started_) return;
    started_ = true;
    qInstallMessageHandler(previous_);
    g_starting = nullptr;
    // Children such as a help browser choose their own input method.
    if (setInputMethod_) unsetenv("QT_IM_MODULE");
    for (const HeldMessage& message : held_) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (previous_ != nullptr) previous_(message.type, context, message.text);
    }
    held_.clear();
}

void PlatformStart::Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    PlatformStart& self = *g_starting;
    if (type == QtFatalMsg) {
        // Qt found no platform it could start and would abort now.
        if (self.serverStart_) std::_Exit(0);
        std::fprintf(stderr, "%s\n", self.noSessionLine_.c_str());
        std::_Exit(1);
    }
    self.held_.push_back({type, context.category ? context.category : "", text});
}
