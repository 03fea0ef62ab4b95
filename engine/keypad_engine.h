#pragma once
// The keypad engine: keypad tables and the dash rule, word generation (with
// its exact count and a streaming fast path) and number finding. Plain
// functions over standard types; no state, no platform.

#include "ascii_case.h"
#include "keypad_tables.h"
#include "number_check.h"
#include "number_finder.h"
#include "number_stream.h"
#include "text_positions.h"
#include "word_count.h"
#include "word_generator.h"
#include "word_list.h"
#include "word_stream.h"
