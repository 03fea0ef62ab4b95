#pragma once
// The version block.

inline constexpr int kFileVersion[4] = {1, 0, 0, 1};
inline constexpr int kProductVersion[4] = {1, 0, 0, 1};
inline constexpr const char* kVersionText = "1.0.0.1";
inline constexpr const char* kInternalName = "TALLAMOR";
