/*
 * Draws a title bar and a border inside a window that has given up the platform's frame.
 * UseOwnCaption makes the window frameless, makes room round its contents and adds a Border and a
 * CaptionBar as children, which Qt deletes with the window. Both filter the window's events to
 * follow its size, and the bar also follows its title, icon and activation. The own-captions flag
 * only records a choice: UseOwnCaption does not test it, so callers do.
 */
#include "own_caption.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace {

bool g_ownCaptions = false;

constexpr int kBorder = 1;
constexpr int kIconSize = 16;
constexpr int kGap = 6;

// Used both for the room UseOwnCaption makes and for the bar itself, so the two agree. A font 17
// pixels high gives 17 + 2 * 6 = 29.
int CaptionHeight() {
    return QFontMetrics(QApplication::font()).height() + 2 * kGap;
}

class CaptionBar : public QWidget {
  public:
    explicit CaptionBar(QWidget& window) : QWidget(&window), window_(window) {
        setFont(QApplication::font());
        // paintEvent fills the whole bar, so Qt need not erase the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        close_ = new QToolButton(this);
        close_->setObjectName("caption-close");
        close_->setAutoRaise(true);
        close_->setFocusPolicy(Qt::NoFocus);  // not part of the dialog's tab order
        close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
        close_->setToolTip(tr("Close"));
        close_->setAccessibleName(tr("Close"));
        // close() sends the window a close event, so it can react or refuse as it would with a
        // platform title bar.
        connect(close_, &QToolButton::clicked, &window_, [this] { window_.close(); });
        window_.installEventFilter(this);
        // The window already has its size here, and no Resize event may follow to place the bar.
        Place();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) {
            switch (event->type()) {
                case QEvent::Resize:
                    Place();
                    break;
                // A filter sees an event before the window does, so the call is queued to run
                // after the window has handled it and set its size.
                case QEvent::Show:
                case QEvent::LayoutRequest:
                    // A message box fixes its size as it is shown or laid out;
                    // afterwards it becomes a minimum again.
                    QMetaObject::invokeMethod(
                        this, [this] { window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); },
                        Qt::QueuedConnection);
                    break;
                case QEvent::WindowTitleChange:
                case QEvent::WindowIconChange:
                case QEvent::ActivationChange:
                    update();
                    break;
                default:
                    break;
            }
        }
        // The event is only observed; the base class returns false, so the window still receives
        // it.
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& colours = palette();
        const bool active = window_.isActiveWindow();
        painter.fillRect(rect(), active ? colours.color(QPalette::Window).darker(112)
                                        : colours.color(QPalette::Window));
        int left = kGap;
        const QIcon icon = window_.windowIcon();
        if (!icon.isNull()) {
            icon.paint(&painter, left, (height() - kIconSize) / 2, kIconSize, kIconSize);
            left += kIconSize + kGap;
        }
        // The title is centred between icon and button, not across the bar. With a window 300 wide
        // and a bar 29 high, the button is 25 wide at x 271; an icon moves left to 28, so the
        // title gets 271 - 6 - 28 = 237 pixels.
        const QRect free(left, 0, close_->x() - kGap - left, height());
        const QString title =
            fontMetrics().elidedText(window_.windowTitle(), Qt::ElideRight, free.width());
        painter.setPen(
            colours.color(active ? QPalette::Active : QPalette::Inactive, QPalette::WindowText));
        painter.drawText(free, Qt::AlignCenter, title);
        painter.setPen(colours.color(QPalette::Mid));
        painter.drawLine(0, height() - 1, width(), height() - 1);
    }

    void mousePressEvent(QMouseEvent* event) override {
        // The handle is null until the native window exists. The window system then carries out
        // the whole drag, so no mouse moves are tracked here.
        if (event->button() == Qt::LeftButton && window_.windowHandle() != nullptr) {
            window_.windowHandle()->startSystemMove();
        }
    }

  private:
    void Place() {
        setGeometry(kBorder, kBorder, window_.width() - 2 * kBorder, CaptionHeight());
        // height() already gives the geometry set just above; the button keeps 2 pixels free above
        // and below.
        const int side = height() - 4;
        close_->setGeometry(width() - side - 2, 2, side, side);
    }

    QWidget& window_;
    QToolButton* close_ = nullptr;
};

// A plain line round the window: without the platform's frame, the window's
// edge would vanish against a background of its own colour.
class Border : public QFrame {
  public:
    explicit Border(QWidget& window) : QFrame(&window), window_(window) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(kBorder);
        // The frame spans the whole window and would otherwise take clicks meant for the window
        // behind it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        window_.installEventFilter(this);
        setGeometry(window_.rect());
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Resize) setGeometry(window_.rect());
        return QFrame::eventFilter(watched, event);
    }

  private:
    QWidget& window_;
};

}  // namespace

void SetOwnCaptions(bool own) {
    g_ownCaptions = own;
}

bool OwnCaptions() {
    return g_ownCaptions;
}

// Call it once for each window, before it is shown and after its contents are in place: without a
// layout only the children present now are moved, and each call adds another border and bar.
void UseOwnCaption(QWidget& window) {
    // Title, system menu and close hints would bring the platform's title bar back.
    window.setWindowFlags(window.windowType() | Qt::FramelessWindowHint);
    const QMargins frame(kBorder, kBorder + CaptionHeight(), kBorder, kBorder);
    if (window.layout() != nullptr) {
        // A laid-out window (a message box) sizes itself round its margins.
        window.setContentsMargins(frame);
    } else {
        // Direct children only, as deeper ones move along with their parents.
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            child->move(child->pos() + QPoint(frame.left(), frame.top()));
        }
        // With a caption 29 high, a window of 400 x 300 grows to 402 x 331.
        const QSize size = window.size().grownBy(frame);
        window.setMinimumSize(size);
        // The old maximum must go before the resize, which would be cut down to it.
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window.resize(size);
    }
    (new Border(window))->lower();
    // Border and bar are made after the loop, which would otherwise shift them along with the
    // contents.
    new CaptionBar(window);
}
