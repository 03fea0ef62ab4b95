#pragma once
// Tests that need data scripts/install-deps puts in place (Debian's word
// lists, the npm packages the build turns into data files): on a developer's
// machine without it they are skipped, saying what is missing; in CI (CI=true),
// where the install must have put it there, they fail, so that a run cannot
// pass without running them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace tallamor::testing_support {

inline bool InContinuousIntegration() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

}  // namespace tallamor::testing_support

#define TALLAMOR_SKIP_WITHOUT_DATA(why)                               \
    do {                                                              \
        if (::tallamor::testing_support::InContinuousIntegration()) { \
            FAIL() << "missing in CI: " << why;                       \
        }                                                             \
        GTEST_SKIP() << why;                                          \
    } while (false)
