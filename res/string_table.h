#pragma once
// The string table.

#include <string_view>

#include "resource_ids.h"

inline constexpr std::string_view kStringOleInitFailed =
    "OLE initialization failed.  Make sure that the OLE libraries are the correct version.";

// The text of a string resource, or empty when there is none.
inline std::string_view LoadStringResource(int id) {
    return id == IDP_OLE_INIT_FAILED ? kStringOleInitFailed : std::string_view{};
}
