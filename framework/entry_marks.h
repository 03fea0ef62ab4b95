#pragma once
// How the list box shows one entry beyond its text, as the program decides:
// characters drawn bold, an entry that stands out, and a description for its
// tooltip and for screen readers.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct EntryMarks {
    std::vector<std::pair<std::size_t, std::size_t>> bold;  // {first, count} of its characters
    bool standsOut = false;                                 // bold throughout, in the link colour
    std::string description;                                // read after the text; empty for none
};
