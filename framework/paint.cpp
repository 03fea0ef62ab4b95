#include "paint.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <map>

#include "wnd.h"

struct IconImage {
    QIcon icon;
};

int GetSystemMetrics(int index) {
    return (index == SM_CXICON || index == SM_CYICON) ? 32 : 0;
}

CPaintDC::CPaintDC(CWnd* window) {
    if (window != nullptr && window->GetSafeHwnd() != nullptr) {
        painter_ = std::make_unique<QPainter>(window->GetSafeHwnd());
    }
}

CPaintDC::~CPaintDC() = default;

void CPaintDC::EraseBackground() {
    if (painter_ && painter_->device() != nullptr) {
        auto* widget = static_cast<QWidget*>(painter_->device());
        painter_->fillRect(widget->rect(), widget->palette().window());
    }
}

void CPaintDC::DrawIcon(int x, int y, HICON icon) {
    if (painter_ && icon != nullptr) painter_->drawPixmap(x, y, icon->icon.pixmap(32, 32));
}

HICON AfxLoadIcon(const char* const* xpmLarge, const char* const* xpmSmall) {
    static std::map<const char* const*, IconImage> loaded;
    auto [it, inserted] = loaded.try_emplace(xpmLarge);
    if (inserted) {
        it->second.icon.addPixmap(QPixmap(xpmLarge));
        if (xpmSmall != nullptr) it->second.icon.addPixmap(QPixmap(xpmSmall));
    }
    return &it->second;
}

void SetWindowIcon(CWnd& window, HICON icon, BOOL) {
    if (window.GetSafeHwnd() != nullptr && icon != nullptr) {
        window.GetSafeHwnd()->setWindowIcon(icon->icon);
    }
}
