#pragma once
// Sound: plays a wave file while the program goes on. A new sound cuts one
// still playing; a missing or unplayable file plays nothing and says nothing.

#include <string>

#include "win_types.h"

inline constexpr UINT SND_ASYNC = 0x0001;

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // fileName has no folder: it is looked up among the program's data files.
    virtual void PlayAsync(const std::string& fileName) = 0;
};

// The player in use; SDL's unless a test installed another.
SoundPlayer& GetSoundPlayer();
// Installs player (not owned); nullptr puts SDL's back.
void SetSoundPlayer(SoundPlayer* player);

// Plays fileName; only SND_ASYNC is supported. Returns TRUE.
BOOL sndPlaySound(const char* fileName, UINT flags);
