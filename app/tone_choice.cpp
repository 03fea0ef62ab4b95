#include "tone_choice.h"

const char* ToneForEntry(std::string_view entryText) {
    if (entryText.empty()) return nullptr;
    switch (entryText.back()) {
        case '1':
        case '4':
        case '7':
            return "phone1.wav";
        case '2':
        case '5':
        case '8':
        case '0':
            return "phone2.wav";
        case '3':
        case '6':
        case '9':
            return "phone3.wav";
        default:
            return nullptr;
    }
}
