/*
 * Free helpers for building dialogs: named edits and buttons, switching an edit between editable
 * and display-only, the OK/Abbrechen row, tab chains, and combo boxes that select by the integer
 * in their item data.
 */
#include "gui/dialogs/DialogWidgets.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCollator>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

QLineEdit* MakeEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QLineEdit* MakeDisplay(QWidget* parent, const char* name)
{
    QLineEdit* edit = MakeEdit(parent, name);
    SetEditable(edit, false);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, const char* name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // With auto-default off, a focused button does not capture Return from the dialog's default
    // button.
    button->setAutoDefault(false);
    return button;
}

void SetEditable(QLineEdit* edit, bool editable)
{
    edit->setReadOnly(!editable);
    // ClickFocus takes the edit out of tabbing but still lets a click focus it.
    edit->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
    QPalette palette = edit->palette();
    // The application palette for this widget is the reference, so an earlier switch on this edit
    // does not carry over; read-only edits take its window brush as base.
    const QPalette& standard = QApplication::palette(edit);
    palette.setBrush(QPalette::Base, editable ? standard.base() : standard.window());
    edit->setPalette(palette);
}

QPushButton* AddOkCancel(QDialog* dialog, QBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* ok = MakeButton(dialog, QStringLiteral("OK"), "ok");
    ok->setDefault(true);
    QPushButton* cancel = MakeButton(dialog, QStringLiteral("Abbrechen"), "cancel");
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return ok;
}

void SetTabOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void SelectById(QComboBox* combo, int id)
{
    // findData gives -1 when no entry holds the id, which clears the selection.
    combo->setCurrentIndex(combo->findData(id));
}

int SelectedId(QComboBox* combo)
{
    const int index = combo->currentIndex();
    // toInt gives 0 for item data that is not a number.
    return index < 0 ? -1 : combo->itemData(index).toInt();
}

void SortEntries(QComboBox* combo)
{
    struct Entry
    {
        QString text;
        QVariant data;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.push_back({combo->itemText(i), combo->itemData(i)});
    const int selected = combo->currentIndex();
    // The data, not the index, is remembered, since sorting moves entries.
    const QVariant selectedData = selected < 0 ? QVariant() : combo->itemData(selected);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // A stable sort keeps entries with equal texts in their previous order.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        return collator.compare(a.text, b.text) < 0;
    });
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const Entry& e : entries)
        combo->addItem(e.text, e.data);
    // findData takes the first entry with that data; with duplicate ids the selection can land on
    // an earlier entry than before.
    combo->setCurrentIndex(selected < 0 ? -1 : combo->findData(selectedData));
}
