#include "gui/controls/Textfelder.h"

#include "core/model/Windows1252.h"
#include "core/platform/MessageBox.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

namespace {

// The text a field holds; nothing for a widget that is no text field.
std::optional<QString> FeldText(const QWidget& widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget))
        return line->isReadOnly() ? std::nullopt : std::optional<QString>(line->text());
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget))
        return plain->isReadOnly() ? std::nullopt : std::optional<QString>(plain->toPlainText());
    if (const auto* rich = qobject_cast<const QTextEdit*>(&widget))
        return rich->isReadOnly() ? std::nullopt : std::optional<QString>(rich->toPlainText());
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->isEditable() ? std::optional<QString>(combo->currentText()) : std::nullopt;
    return std::nullopt;
}

// A part of another control: the edit of a combo or spin box, or anything
// inside an item view (its cell editors).
bool IsPart(const QWidget& widget, const QWidget& form)
{
    const QWidget* parent = widget.parentWidget();
    if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
        return true;
    for (; parent && parent != &form; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(parent))
            return true;
    }
    return false;
}

bool IsTextfeld(const QWidget& widget, QWidget& form)
{
    return form.isAncestorOf(&widget) && widget.isEnabled() && widget.isVisibleTo(&form)
           && FeldText(widget).has_value() && !IsPart(widget, form);
}

// A label's text as a name: "&&" stands for "&", a single "&" marks the
// shortcut and goes.
QString LabelName(const QString& text)
{
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && ++i == text.size())
            break;
        name += text[i];
    }
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

} // namespace

std::vector<QWidget*> Textfelder(QWidget& form)
{
    // The focus chain runs through the whole window in tab order.
    std::vector<QWidget*> felder;
    for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain()) {
        if (IsTextfeld(*w, form))
            felder.push_back(w);
    }
    return felder;
}

QString Feldname(const QWidget& feld)
{
    if (!feld.accessibleName().isEmpty())
        return feld.accessibleName();
    const QWidget* window = feld.window();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == &feld)
            return LabelName(label->text());
    }
    return QString();
}

bool TexteSchreibbar(QWidget& form)
{
    for (QWidget* feld : Textfelder(form)) {
        const QString text = *FeldText(*feld);
        if (!FremdesZeichen(text))
            continue;
        ShowMessage(FremdesZeichenMeldung(Feldname(*feld), text), MsgIcon::Exclamation);
        feld->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}
