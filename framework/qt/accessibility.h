#pragma once
// Private to the framework: screen-reader views of our own widgets, for
// those whose Qt view would mislead (a value field, the result list).

// Registers them with Qt; once is enough, more calls do nothing.
void InstallAccessibleFactory();
