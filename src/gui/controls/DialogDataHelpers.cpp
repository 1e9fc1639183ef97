/*
 * Moves values between dialog members and Qt combo boxes or line edits, and shows, enables or
 * checks named dialog children. The combo functions treat a null box as nothing to do. The station
 * functions read texts through LeseStation and report refusals with ShowMessage, then either focus
 * the edit or restore its text.
 */
#include "gui/controls/DialogDataHelpers.h"

#include "core/model/Eingabezahl.h"
#include "core/platform/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

QWidget* FindItem(QWidget* dialog, const QString& name)
{
    // A null dialog finds nothing, so the show and enable helpers then do nothing.
    return dialog ? dialog->findChild<QWidget*>(name) : nullptr;
}

} // namespace

void DDX_CBItemData(bool saveAndValidate, QComboBox* combo, int& value)
{
    if (!combo)
        return;
    if (saveAndValidate) {
        const int selected = combo->currentIndex();
        if (selected >= 0)
            value = combo->itemData(selected).toInt();
        return;
    }
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toInt() == value) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    // No match leaves the box without a selection rather than keeping a stale one.
    combo->setCurrentIndex(-1);
}

void DDX_CBItemDataShort(bool saveAndValidate, QComboBox* combo, int16_t& value)
{
    int wide = value;
    DDX_CBItemData(saveAndValidate, combo, wide);
    // The int goes back through uint16_t, so only its low 16 bits are kept: item data 65535 is
    // stored as -1. Without a selection the value comes back unchanged.
    value = static_cast<int16_t>(static_cast<uint16_t>(wide));
}

void SortCBByText(QComboBox* combo)
{
    if (!combo)
        return;
    struct Entry
    {
        QString text;
        QVariant data;
        int oldIndex;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.push_back({combo->itemText(i), combo->itemData(i), i});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    const int selected = combo->currentIndex();
    // The entries only change places: the owner hears of no selection change.
    const QSignalBlocker quiet(combo);
    combo->clear();
    int newSelected = -1;
    for (const Entry& entry : entries) {
        // The old index marks the selected entry, since texts may repeat; count() before addItem
        // is that entry's new index.
        if (entry.oldIndex == selected)
            newSelected = combo->count();
        combo->addItem(entry.text, entry.data);
    }
    // With no previous selection, newSelected stays -1 and the box is left without a selection.
    combo->setCurrentIndex(newSelected);
}

void DDX_CBIndex(bool saveAndValidate, QComboBox* combo, int& index)
{
    if (!combo)
        return;
    if (saveAndValidate)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index);
}

void ShowDlgItem(QWidget* dialog, const QString& name, bool show)
{
    if (QWidget* item = FindItem(dialog, name))
        item->setVisible(show);
}

void EnableDlgItem(QWidget* dialog, const QString& name, bool enable)
{
    // Qt leaves disabled widgets out of the tab order by itself.
    if (QWidget* item = FindItem(dialog, name))
        item->setEnabled(enable);
}

bool CheckStationEdits(std::initializer_list<StationEdit> edits, bool leerErlaubt, bool profilNr)
{
    for (const auto& [edit, name] : edits) {
        // Empty texts are skipped only when allowed; otherwise they go to LeseStation like any
        // other text.
        if (leerErlaubt && edit->text().isEmpty())
            continue;
        const Eingabezahl station = LeseStation(edit->text(), QString::fromUtf8(name), profilNr);
        if (!station.Gelesen()) {
            ShowMessage(station.meldung, MsgIcon::Exclamation);
            edit->setFocus();
            return false;
        }
    }
    return true;
}

std::optional<float> StationVerlassen(QLineEdit* edit, const QString& feld, bool profilNr,
                                      const QString& gehalten, MsgIcon icon)
{
    // The box takes the focus from the edit: that leaving is no new entry.
    static bool s_bImHinweis = false;
    // While the range message is open, the focus loss it causes returns nothing and reads nothing.
    if (s_bImHinweis || edit->text().isEmpty())
        return std::nullopt;
    const Eingabezahl station = LeseStation(edit->text(), feld, profilNr);
    // Only a range refusal is shown and undone here; other refusals leave the text for a later
    // check.
    if (station.fehler == Eingabezahl::Fehler::Bereich) {
        s_bImHinweis = true;
        ShowMessage(station.meldung, icon);
        s_bImHinweis = false;
        edit->setText(gehalten);
    }
    if (!station.Gelesen())
        return std::nullopt;
    // The station's value is narrowed to float.
    return static_cast<float>(station.wert);
}
