/*
 * Places a secondary window next to its owner and builds labelled combo boxes. ShowBeside uses
 * BesideOnScreen for the first showing and KeptOnScreen for later ones; the caller's placed flag
 * is the only state carried between calls.
 */
#include "tool_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <algorithm>

// On a screen from 0 to 1919, a window 400 wide at 1700 moves to 1919 - 400 + 1 = 1520. The outer
// max is applied last, so a window 2000 wide, for which the min gives -80, ends at 0.
QRect KeptOnScreen(QRect window, const QRect& screen) {
    if (screen.isEmpty()) return window;
    window.moveLeft(
        std::max(screen.left(), std::min(window.left(), screen.right() - window.width() + 1)));
    window.moveTop(
        std::max(screen.top(), std::min(window.top(), screen.bottom() - window.height() + 1)));
    return window;
}

QRect BesideOnScreen(const QRect& window, const QRect& owner, const QRect& screen) {
    constexpr int kGap = 8;
    const QSize size = window.size();
    // Right, left, below, above: the first that leaves the owner uncovered once
    // on the screen, else the one that covers the least of it.
    const QRect candidates[] = {
        {QPoint(owner.right() + 1 + kGap, owner.top()), size},
        {QPoint(owner.left() - kGap - size.width(), owner.top()), size},
        {QPoint(owner.left(), owner.bottom() + 1 + kGap), size},
        {QPoint(owner.left(), owner.top() - kGap - size.height()), size},
    };
    QRect best;
    long bestCovered = -1;
    for (const QRect& candidate : candidates) {
        const QRect placed = KeptOnScreen(candidate, screen);
        const QRect covered = placed.intersected(owner);
        const long area = static_cast<long>(covered.width()) * covered.height();
        // An empty overlap has area 0. The strict comparison keeps the earlier candidate on a tie,
        // which gives the order above its meaning.
        if (bestCovered < 0 || area < bestCovered) {
            best = placed;
            bestCovered = area;
        }
    }
    return best;
}

void ShowBeside(QWidget& window, const QWidget& owner, bool& placed) {
    if (!window.isVisible()) {
        const QScreen* screen = owner.screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        QRect frame = window.frameGeometry();
        if (!placed) {
            frame = BesideOnScreen(frame, owner.frameGeometry(), area);
            placed = true;
        } else {
            frame = KeptOnScreen(frame, area);  // where the user left it
        }
        // move() takes the frame's corner, matching frameGeometry. With no screen known the
        // position is left alone.
        if (!area.isEmpty()) window.move(frame.topLeft());
        window.show();
    }
    window.raise();
    window.activateWindow();
}

QString PlainName(QString label) {
    label.remove('&');
    if (label.endsWith(':')) label.chop(1);
    return label;
}

QComboBox* AddChoice(QWidget& window, QHBoxLayout& row, const QString& name, const QString& label,
                     const QStringList& options, std::function<void(int option)> picked) {
    auto* text = new QLabel(label, &window);
    auto* box = new QComboBox(&window);
    box->setObjectName(name);
    box->addItems(options);
    box->setAccessibleName(PlainName(label));
    text->setBuddy(box);
    // activated comes from the user's picks, not from setCurrentIndex, so changes made by the
    // program do not call picked.
    QObject::connect(box, &QComboBox::activated, &window, std::move(picked));
    row.addWidget(text);
    row.addWidget(box);
    return box;
}
