#pragma once
// Moved to tests/support, where every test folder and the benchmarks find it.
#include "../support/temp_folder.h"
