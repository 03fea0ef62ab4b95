#include "wayland_probe.h"

#include <wayland-client.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

void OnGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    auto& offer = *static_cast<WaylandOffer*>(data);
    const std::string_view name = interface;
    if (name == "wl_seat") offer.seat = true;
    if (name == "zxdg_decoration_manager_v1") offer.serverDecorations = true;
}

void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kListener = {OnGlobal, OnGlobalRemoved};

// Whether Qt may pick its Wayland platform: the platform is named so, or not
// named while a Wayland session is announced.
bool QtMayUseWayland() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && platform[0] != '\0')
        return std::strstr(platform, "wayland") != nullptr;
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return display != nullptr && display[0] != '\0';
}

}  // namespace

WaylandOffer ProbeWaylandCompositor() {
    WaylandOffer offer;
    if (!QtMayUseWayland()) return offer;
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(
        wl_display_connect(nullptr), &wl_display_disconnect);
    if (!display) return offer;
    wl_registry* registry = wl_display_get_registry(display.get());
    if (registry == nullptr) return offer;
    wl_registry_add_listener(registry, &kListener, &offer);
    offer.reached = wl_display_roundtrip(display.get()) >= 0;
    wl_registry_destroy(registry);
    return offer;
}
