#pragma once
// Vanity spellings: the real words a telephone number spells, ranked.
//
// word_lists loads a Dictionary (scowl levels or any word list, with the
// spoken-English counts) once; FindSpellings ranks a number's spellings;
// SplitEntry finds the words in one generated entry and WhollySpelledEntries
// lists the entries that words cover whole. Plain functions over standard
// types, on the engine's keypad tables.

#include "dictionary.h"
#include "entry_words.h"
#include "key_map.h"
#include "spellings.h"
#include "wholly_spelled.h"
#include "word_lists.h"
