#pragma once
// Hooks for tests only; nothing a user can set reaches them.

// Makes the next AfxOleInit fail, as when the platform's services are missing.
void SimulatePlatformInitFailure(bool fail);
