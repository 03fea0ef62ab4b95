#pragma once
// While a save runs, SIGINT, SIGTERM and SIGHUP first remove its temporary
// file, then end the process by the same signal, so the caller sees the usual
// status (128 + the signal's number in a shell). The handler only unlinks a
// path kept ready in a fixed buffer: async-signal-safe.
//
// The signals wait from construction until the file is open and its
// temporary known, so none can end the process between creating the
// temporary and noting its name.

#include <signal.h>

#include <filesystem>
#include <iterator>

#include "results_save.h"

namespace tallamor {

class RemoveTemporaryOnSignal {
  public:
    RemoveTemporaryOnSignal();
    // Puts the earlier handlers back; a signal held back until now then acts
    // as it would have without this object.
    ~RemoveTemporaryOnSignal();
    RemoveTemporaryOnSignal(const RemoveTemporaryOnSignal&) = delete;
    RemoveTemporaryOnSignal& operator=(const RemoveTemporaryOnSignal&) = delete;

    // For SaveResultsFile: notes the temporary file, or forgets it when
    // empty; either way the signals act from then on.
    TemporaryFileWatch Watch();

  private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction previous_[std::size(kSignals)] = {};
    sigset_t previousMask_{};
};

}  // namespace tallamor
