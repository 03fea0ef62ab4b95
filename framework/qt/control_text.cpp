#include "control_text.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVariant>

#include "number_edit.h"
#include "value_field.h"

namespace {

// Widget properties, named here only.
const char* const kRawText = "tallamorText";
const char* const kControlId = "tallamorId";
const char* const kMultiLine = "tallamorMultiLine";

// "  2 abc" shows as "2" above "abc".
QString KeyCaption(std::string_view text) {
    QString caption = ToQString(text).trimmed();
    const qsizetype space = caption.indexOf(' ');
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

QStringList ToQStrings(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list.append(ToQString(text));
    return list;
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
    if (auto* edit = dynamic_cast<NumberEdit*>(widget)) {
        edit->SetTextQuietly(QString(q).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return;
    }
    if (widget->isWindow()) {
        widget->setWindowTitle(q);
        return;
    }
    widget->setProperty(kRawText, q);
    if (auto* field = dynamic_cast<ValueField*>(widget)) {
        field->SetValue(q);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(button->property(kMultiLine).toBool() ? KeyCaption(text) : q);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(q);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(q);
    }
}

void SetMultiLineCaption(QWidget* button, bool multiLine) {
    button->setProperty(kMultiLine, multiLine);
}

int ControlId(const QWidget* widget) {
    return widget != nullptr ? widget->property(kControlId).toInt() : 0;
}

void SetControlId(QWidget* widget, int id) {
    widget->setProperty(kControlId, id);
}
