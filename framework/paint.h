#pragma once
// Painting the dialog while minimised: a paint context and the icon metrics.

#include <memory>

#include "win_types.h"

class CWnd;
class QPainter;

inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
int GetSystemMetrics(int index);

class CPaintDC {
  public:
    explicit CPaintDC(CWnd* window);  // only inside a WM_PAINT handler
    ~CPaintDC();
    void EraseBackground();
    void DrawIcon(int x, int y, HICON icon);

  private:
    std::unique_ptr<QPainter> painter_;
};

// The application icon built from XPM images of 32 and 16 pixels; loaded once
// and shared, never destroyed.
HICON AfxLoadIcon(const char* const* xpmLarge, const char* const* xpmSmall);
// Sets the window's icon (big or small; both sizes live in one icon here).
void SetWindowIcon(CWnd& window, HICON icon, BOOL bigIcon);
