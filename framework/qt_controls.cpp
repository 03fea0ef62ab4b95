/*
 * Builds Qt widgets from a dialog template and carries text, keys, clicks and painting between
 * them and the owning CDialog. The window sets its font, then creates the controls and tags each
 * with its id, by which Control finds it later. Clicks and the user's edits go out through
 * SendCommand; ControlText and SetControlText move text the other way and back. List entries
 * collect in the store behind ListModel and reach the screen through ListView::Publish, and the
 * view then works in rows of one fixed height.
 */
#include "qt_controls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "dialog.h"
#include "dialog_template.h"

namespace {

// Names of dynamic properties on the widgets: the text as the program gave it, kept because a key
// may show it rearranged, and the control's id.
const char* const kRawText = "tallamorText";
const char* const kControlId = "tallamorId";

// "  2 abc" shows as "2" above "abc"; the control's text stays the template's.
QString KeyCaption(std::string_view text) {
    QString caption = ToQString(text).trimmed();
    const int space = caption.indexOf(' ');
    if (space > 0) caption = caption.left(space) + '\n' + caption.mid(space + 1).trimmed();
    return caption;
}

}  // namespace

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQString(const QString& text) {
    return text.toUtf8().toStdString();
}

std::string ControlText(const QWidget* widget) {
    if (widget == nullptr) return {};
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) {
        // Line breaks read back as CR LF, as a multi-line edit control gives them.
        return FromQString(edit->toPlainText().replace('\n', QStringLiteral("\r\n")));
    }
    if (widget->isWindow()) return FromQString(widget->windowTitle());
    return FromQString(widget->property(kRawText).toString());
}

void SetControlText(QWidget* widget, std::string_view text) {
    if (widget == nullptr) return;
    const QString q = ToQString(text);
    // NumberEdit declares no Q_OBJECT, so dynamic_cast has to find it. CR LF becomes the
    // document's single line break, the reverse of ControlText.
    if (auto* edit = dynamic_cast<NumberEdit*>(widget)) {
        edit->SetTextQuietly(QString(q).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return;
    }
    if (widget->isWindow()) {
        widget->setWindowTitle(q);
        return;
    }
    widget->setProperty(kRawText, q);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(button->property("multiLine").toBool() ? KeyCaption(text) : q);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(q);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(q);
    }
}

NumberEdit::NumberEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    document()->setDocumentMargin(1);
}

void NumberEdit::SetTextQuietly(const QString& text) {
    // Keeps textChanged from reaching the owner as EN_CHANGE, so a program that sets text while
    // handling a change does not set itself off again.
    const QSignalBlocker quiet(this);
    setPlainText(text);
    moveCursor(QTextCursor::End);
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();  // the dialog clicks its default button
        return;
    }
    // Only keys that insert a printable character count against the limit; Backspace, arrows and
    // Ctrl or Alt combinations pass. Pasted text is measured in insertFromMimeData.
    const bool typesText = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typesText && Room() < event->text().size()) {
        QApplication::beep();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NumberEdit::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) return;
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"),
                 QStringLiteral("\n"));  // a line break is one character here
    const qsizetype room = Room();
    if (text.size() > room) {
        // Room is negative when the program has set more than the limit, hence the floor of 0.
        // With room for 5 and a surrogate pair in places 5 and 6, only 4 units go in.
        qsizetype cut = std::max<qsizetype>(room, 0);
        if (cut > 0 && text.at(cut - 1).isHighSurrogate()) --cut;  // never half a character
        text.truncate(cut);
        QApplication::beep();
    }
    if (text.isEmpty()) return;
    QMimeData cut;
    cut.setText(text);
    QPlainTextEdit::insertFromMimeData(&cut);
}

qsizetype NumberEdit::Room() const {
    const QTextCursor cursor = textCursor();
    // The document counts its final paragraph separator, hence the 1 taken off. Selected text is
    // left out because input replaces it: 32767 characters with 10 selected leave room for 10.
    const qsizetype kept =
        document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    return kTextLimit - kept;
}

bool DialogButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        if (isEnabled()) click();
        return true;
    }
    return QPushButton::event(event);
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : published_;
}

QModelIndex ListModel::index(int row, int column, const QModelIndex& parent) const {
    const bool valid = row >= 0 && row < published_ && column == 0 && !parent.isValid();
    return valid ? createIndex(row, column) : QModelIndex();
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= store_.size()) return {};
    return ToQString(store_.at(static_cast<std::size_t>(index.row())));
}

bool ListModel::Publish() {
    if (!changed_) return false;
    changed_ = false;
    const int count = static_cast<int>(std::min<std::size_t>(store_.size(), INT_MAX));
    // Only a new count needs the reset, which drops the view's selection and current row. An equal
    // count still returns true, so that changed texts get repainted.
    if (count == published_) return true;
    beginResetModel();
    published_ = count;
    endResetModel();
    return true;
}

ListView::ListView(QWidget* parent, bool sorted)
    : QAbstractItemView(parent), model_(new ListModel(this, sorted)) {
    setModel(model_);
    rowHeight_ = fontMetrics().height() + 2;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ListView::Publish() {
    // Same count: the visible rows are simply painted again. (A dataChanged
    // over all rows would have the view measure every one of them.)
    if (model_->Publish()) viewport()->update();
}

int ListView::RowHeight() const {
    return rowHeight_;
}

void ListView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) rowHeight_ = fontMetrics().height() + 2;
    QAbstractItemView::changeEvent(event);
}

int ListView::VisibleRows() const {
    // A viewport of 100 pixels with rows of 17 gives 5. The floor of 1 keeps paging moving when
    // not even one row fits.
    return std::max(1, viewport()->height() / RowHeight());
}

int ListView::TopRow() const {
    return verticalScrollBar()->value();
}

int ListView::verticalOffset() const {
    return TopRow() * RowHeight();
}

QRect ListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid()) return {};
    return {0, (index.row() - TopRow()) * RowHeight(), viewport()->width(), RowHeight()};
}

QModelIndex ListView::indexAt(const QPoint& point) const {
    // Division rounds toward zero, so a point just above the viewport would otherwise count as the
    // top row. Below the last row, model_->index itself returns an invalid index.
    if (point.y() < 0) return {};
    return model_->index(TopRow() + point.y() / RowHeight());
}

void ListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    const int row = index.row();
    const int visible = VisibleRows();
    int top = TopRow();
    if (hint == PositionAtTop || (hint == EnsureVisible && row < top)) {
        top = row;
    } else if (hint == PositionAtBottom || (hint == EnsureVisible && row >= top + visible)) {
        // Makes row the last whole one: from top 3 with 5 visible rows, row 12 gives top 8,
        // showing 8 to 12.
        top = row - visible + 1;
    } else if (hint == PositionAtCenter) {
        top = row - visible / 2;
    }
    verticalScrollBar()->setValue(top);
}

QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int rows = model_->rowCount();
    if (rows == 0) return {};
    // Without a current row the start is -1: Down leads to row 0, and Up to -2, which the clamp
    // below brings to 0.
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    int row = current;
    switch (action) {
        case MoveUp:
        case MovePrevious:
            row = current - 1;
            break;
        case MoveDown:
        case MoveNext:
            row = current + 1;
            break;
        case MovePageUp:
            row = current - VisibleRows();
            break;
        case MovePageDown:
            row = current + VisibleRows();
            break;
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = rows - 1;
            break;
        default:
            break;
    }
    return model_->index(std::clamp(row, 0, rows - 1));
}

void ListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const int rows = model_->rowCount();
    if (rows == 0) return;
    const QRect r = rect.normalized();
    // Pixels become rows: with top row 10 and rows of 17, pixels 20 to 60 give rows 11 to 13.
    // Clamping ends a drag past either end of the list at its first or last row.
    const int first = std::clamp(TopRow() + r.top() / RowHeight(), 0, rows - 1);
    const int last = std::clamp(TopRow() + r.bottom() / RowHeight(), 0, rows - 1);
    selectionModel()->select(QItemSelection(model_->index(first), model_->index(last)), command);
}

QRegion ListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int top = TopRow();
    const int bottom = top + VisibleRows();
    for (const QItemSelectionRange& range : selection) {
        const int first = std::max(range.top(), top);
        const int last = std::min(range.bottom(), bottom);
        if (first > last) continue;
        region += QRect(0, (first - top) * RowHeight(), viewport()->width(),
                        (last - first + 1) * RowHeight());
    }
    return region;
}

void ListView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int rows = model_->rowCount();
    const int top = TopRow();
    // Includes the row cut off at the bottom: at 100 pixels and rows of 17, row top + 5 still
    // shows 15 pixels.
    const int last = std::min(rows - 1, top + VisibleRows());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int row = top; row <= last; ++row) {
        const QModelIndex index = model_->index(row);
        option.rect = visualRect(index);
        // option is reused, so each row starts from a plain state; otherwise a selected look would
        // carry on to the rows below.
        option.state = QStyle::State_Enabled;
        if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
        if (index == currentIndex() && hasFocus()) option.state |= QStyle::State_HasFocus;
        itemDelegate()->paint(&painter, option, index);
    }
}

void ListView::updateGeometries() {
    const int rows = model_->rowCount();
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(VisibleRows());
    // The value is the top row: 100 rows with 5 visible end at 95, and a list that fits whole
    // cannot scroll.
    bar->setRange(0, std::max(0, rows - VisibleRows()));
    QAbstractItemView::updateGeometries();
}

void ListView::scrollContentsBy(int, int) {
    // Offsets arrive in rows, the scroll bar's unit, so moving the old pixels by them would be
    // wrong; everything is painted again.
    viewport()->update();
}

DialogWindow::DialogWindow(CDialog& owner, const DialogTemplate& dialogTemplate)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      owner_(owner) {
    setObjectName(QString("IDD_%1").arg(dialogTemplate.id));
    setWindowTitle(ToQString(dialogTemplate.caption));
    setAccessibleName(ToQString(dialogTemplate.caption));
    QFont font = QApplication::font();
    font.setPointSize(dialogTemplate.fontPointSize);
    // Has to come before CreateControls, which measures this font to size the window and controls.
    setFont(font);
    CreateControls(dialogTemplate);
}

void DialogWindow::CreateControls(const DialogTemplate& t) {
    // Dialog units: x in quarters of the font's average character width,
    // y in eighths of its height.
    const QFontMetrics metrics(font());
    // The average over 52 letters, rounded: an advance of 364 gives 7. px rounds too, so 50 units
    // across become (50 * 7 + 2) / 4 = 88 pixels.
    const int baseX =
        (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") + 26) /
        52;
    const int baseY = metrics.height();
    const auto px = [&](int units, int base, int div) { return (units * base + div / 2) / div; };
    setFixedSize(px(t.cx, baseX, 4), px(t.cy, baseY, 8));

    std::vector<QWidget*> groupBoxes;
    for (const ControlTemplate& c : t.controls) {
        QWidget* widget = nullptr;
        const DWORD type = c.style & BS_TYPEMASK;
        switch (c.kind) {
            case ControlKind::Edit: {
                auto* edit = new NumberEdit(this);
                const int id = c.id;
                // SetControlText below fills the edit quietly, so the template's own text sends no
                // EN_CHANGE although this is already connected.
                connect(edit, &QPlainTextEdit::textChanged, this,
                        [this, id] { owner_.SendCommand(id, EN_CHANGE); });
                widget = edit;
                break;
            }
            case ControlKind::ListBox: {
                auto* view = new ListView(this, (c.style & LBS_SORT) != 0);
                view->setEditTriggers(QAbstractItemView::NoEditTriggers);
                view->setSelectionMode(QAbstractItemView::SingleSelection);
                widget = view;
                break;
            }
            case ControlKind::Static: {
                auto* label = new QLabel(this);
                label->setTextFormat(Qt::PlainText);  // user text is never markup
                if (c.style & SS_SUNKEN) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                label->setAlignment(((c.style & SS_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft) |
                                    Qt::AlignVCenter);
                widget = label;
                break;
            }
            case ControlKind::Button: {
                // A group box leaves the switch before clicked is connected, so it sends no
                // commands, but it still gets its id, text and place below.
                if (type == BS_GROUPBOX) {
                    widget = new QGroupBox(this);
                    groupBoxes.push_back(widget);
                    break;
                }
                auto* button = new DialogButton(this);
                const int id = c.id;
                if (type == BS_AUTOCHECKBOX) {
                    // A push-like check box toggles itself; Enter is never its own.
                    button->setCheckable(true);
                    button->setAutoDefault(false);
                } else {
                    button->setAutoDefault(true);
                    button->setDefault(type == BS_DEFPUSHBUTTON);
                }
                // Has to be set before SetControlText below, which reads it to choose between
                // KeyCaption and the plain text.
                button->setProperty("multiLine", (c.style & BS_MULTILINE) != 0);
                connect(button, &QPushButton::clicked, this,
                        [this, id] { owner_.SendCommand(id, BN_CLICKED); });
                widget = button;
                break;
            }
        }
        widget->setProperty(kControlId, c.id);
        widget->setObjectName(c.idName.empty() ? QString() : ToQString(c.idName));
        widget->setFocusPolicy((c.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
        SetControlText(widget, c.text);
        // Spoken without mnemonic marks and extra spaces: "  2 abc" becomes "2 abc". A control
        // without text falls back on its id's name.
        widget->setAccessibleName(c.text.empty() ? ToQString(c.idName)
                                                 : ToQString(c.text).remove('&').simplified());
        widget->setGeometry(px(c.x, baseX, 4), px(c.y, baseY, 8), px(c.cx, baseX, 4),
                            px(c.cy, baseY, 8));
    }
    // Frames stay behind the controls they surround.
    for (QWidget* box : groupBoxes) box->lower();
}

QWidget* DialogWindow::Control(int id) const {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant value = child->property(kControlId);
        // A child without the property would read as 0, so isValid keeps it from matching id 0.
        // The id -1 finds nothing, even where a control carries it.
        if (value.isValid() && value.toInt() == id && id != -1) return child;
    }
    return nullptr;
}

void DialogWindow::reject() {
    // Esc and the close box both end up here. QDialog::reject is not called, so the window stays
    // open unless the owner closes it.
    owner_.OnCancel();
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    // The event belongs to Qt and lives only for this call, so the pointer is cleared afterwards.
    // PaintDefault works only while SendPaint runs, and does nothing at other times.
    currentPaint_ = event;
    owner_.SendPaint();
    currentPaint_ = nullptr;
}

void DialogWindow::PaintDefault() {
    if (currentPaint_ != nullptr) QDialog::paintEvent(currentPaint_);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        owner_.SendCommand(ID_HELP, 0);
        return;
    }
    QDialog::keyPressEvent(event);
}
