// make_phone_plans OUT: writes the numbering plans of every country, as
// libphonenumber's metadata has them, into the text file that the programs
// read at run time (phone_plans.h). Run at build time against the installed
// library, so the plans read without it agree with the module that reads
// what they cannot.
//
// One region a block, each line a tab-separated record:
//   region  GB  44  main|other   token|-   (other: not the main region of its code)
//   idd     00                          the international prefix
//   prefix  0                           the trunk prefix, as formats show it
//   parse   0                           what reading strips as a trunk prefix
//   change  rule                        the rewrite of that prefix, if any
//   leading pattern                     which numbers of a shared code are this region's
//   general LENGTHS LOCAL pattern       every number of the region
//   type    LENGTHS pattern             numbers of one kind (fixed, mobile, toll-free ...)
//   format  pattern  rule  leading  national-prefix-rule
//   world   pattern  rule  leading                 (the international formats, when other)
//   example digits
// and the file ends with "end N", N the number of regions.

#include <phonenumbers/phonemetadata.pb.h>
#include <phonenumbers/phonenumberutil.h>

#include <fstream>
#include <iostream>
#include <string>

namespace i18n::phonenumbers {
// The library's compiled metadata: exported by libphonenumber, though no
// installed header declares it, so a library that drops it breaks this
// build, not the programs.
int metadata_size();
const void* metadata_get();
}  // namespace i18n::phonenumbers

namespace {

using i18n::phonenumbers::NumberFormat;
using i18n::phonenumbers::PhoneMetadata;
using i18n::phonenumbers::PhoneMetadataCollection;
using i18n::phonenumbers::PhoneNumberDesc;
using i18n::phonenumbers::PhoneNumberUtil;

template <typename Numbers>
std::string Lengths(const Numbers& lengths) {
    std::string text;
    for (const int length : lengths) {
        if (!text.empty()) text += ',';
        text += std::to_string(length);
    }
    return text.empty() ? "-" : text;
}

void WriteDesc(std::ostream& out, const char* what, const PhoneNumberDesc& desc) {
    out << what << '\t' << Lengths(desc.possible_length());
    if (std::string(what) == "general") out << '\t' << Lengths(desc.possible_length_local_only());
    out << '\t' << desc.national_number_pattern() << '\n';
}

void WriteFormat(std::ostream& out, const char* what, const NumberFormat& format) {
    const int leading = format.leading_digits_pattern_size();
    out << what << '\t' << format.pattern() << '\t' << format.format() << '\t'
        << (leading > 0 ? format.leading_digits_pattern(leading - 1) : "") << '\t'
        << format.national_prefix_formatting_rule() << '\n';
}

void WriteRegion(std::ostream& out, const PhoneMetadata& region, const PhoneNumberUtil& util) {
    std::string token;
    util.GetCountryMobileToken(region.country_code(), &token);
    out << "region\t" << region.id() << '\t' << region.country_code() << '\t'
        << (region.main_country_for_code() ? "main" : "other") << '\t'
        << (token.empty() ? "-" : "token") << '\n';
    if (region.has_international_prefix()) out << "idd\t" << region.international_prefix() << '\n';
    if (region.has_national_prefix()) out << "prefix\t" << region.national_prefix() << '\n';
    if (region.has_national_prefix_for_parsing()) {
        out << "parse\t" << region.national_prefix_for_parsing() << '\n';
    }
    if (region.has_national_prefix_transform_rule()) {
        out << "change\t" << region.national_prefix_transform_rule() << '\n';
    }
    if (region.has_leading_digits()) out << "leading\t" << region.leading_digits() << '\n';
    WriteDesc(out, "general", region.general_desc());
    // The kinds whose numbers are valid, as the library's number-type check
    // goes through them: mobile numbers only where their pattern is not the
    // fixed lines' (where it is, the check never reads it).
    for (const PhoneNumberDesc* desc :
         {&region.premium_rate(), &region.toll_free(), &region.shared_cost(), &region.voip(),
          &region.personal_number(), &region.pager(), &region.uan(), &region.voicemail(),
          &region.fixed_line(), &region.mobile()}) {
        if (desc == &region.mobile() && region.same_mobile_and_fixed_line_pattern()) continue;
        if (!desc->national_number_pattern().empty()) WriteDesc(out, "type", *desc);
        if (desc->has_example_number()) out << "example\t" << desc->example_number() << '\n';
    }
    for (const NumberFormat& format : region.number_format()) WriteFormat(out, "format", format);
    for (const NumberFormat& format : region.intl_number_format())
        WriteFormat(out, "world", format);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_phone_plans OUT\n";
        return 2;
    }
    PhoneMetadataCollection collection;
    if (!collection.ParseFromArray(i18n::phonenumbers::metadata_get(),
                                   i18n::phonenumbers::metadata_size())) {
        std::cerr << "make_phone_plans: libphonenumber's metadata does not parse\n";
        return 1;
    }
    const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
    std::ofstream out(argv[1], std::ios::binary);
    out << "tallamor-phone-plans 1\n";
    for (const PhoneMetadata& region : collection.metadata()) WriteRegion(out, region, util);
    out << "end\t" << collection.metadata_size() << '\n';
    out.close();
    if (!out) {
        std::cerr << "make_phone_plans: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
