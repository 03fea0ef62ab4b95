#pragma once
// The one function of the phone-plan module (phone_plan_module.cpp), which
// holds libphonenumber. The module is loaded only by the runs that read a
// number of another country: the library and its metadata take longer to
// load than a whole North American run. Plain C types only, so that the
// program and the module need share nothing but this header.

#ifdef __cplusplus
extern "C" {
#endif

enum TallamorPhoneStatus {
    kTallamorPhoneRead = 0,
    kTallamorPhoneUnknownCountry = 1,
    kTallamorPhoneNotANumber = 2,
};

// What the module tells of one written number.
struct TallamorPhoneReading {
    int status;         // a TallamorPhoneStatus
    int valid;          // the country's numbering plan has the number
    int international;  // after a +, or of another country; when valid or after a
                        // +, grouped begins with the country code
    int northAmerican;  // a number of North America's plan (country code 1)
    unsigned kept;      // leading digits of grouped that stay digits
    char grouped[64];   // the number as its country writes it, without a +
    char country[8];    // the number's country, as GB, or +882 for a plan of no country
    char error[160];    // for kTallamorPhoneNotANumber: why, in a few words, or empty
};

// Reads written (digits, separators, and a leading + with a country code)
// as a number of country (two capital letters) unless a country code says
// otherwise. Safe to call from several threads at once.
#define TALLAMOR_READ_PHONE_NUMBER "tallamor_read_phone_number_v2"
typedef void (*TallamorReadPhoneNumber)(const char* written, const char* country,
                                        struct TallamorPhoneReading* reading);

#ifdef __cplusplus
}
#endif
