#pragma once
// The desktop's clipboard, for the program's own Copy commands.

#include <string_view>

void SetClipboardText(std::string_view text);
