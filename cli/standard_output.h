#pragma once
// Writing to standard output. A reader that goes away (a closed pipe, as
// with `| head -1`) ends the program quietly with status 0; a write that
// fails is an error.

#include <string_view>

inline constexpr const char* kCannotWrite = "Cannot write to standard output";

// Writes all of data. False when the reader has gone away: the command then
// stops and the program ends with status 0. Throws CliError when a write fails.
bool WriteOrEnd(std::string_view data);
