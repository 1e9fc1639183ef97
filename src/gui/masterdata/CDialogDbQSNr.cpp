#include "gui/masterdata/CDialogDbQSNr.h"

#include "core/masterdata/Wertelisten.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kTitel = QStringLiteral("Qualitätssicherungs-Nummern bearbeiten");

// Wide enough for the window manager to show the long title whole: the
// title in bold, as title bars set it, and room for the bar's icon and
// buttons.
int BreiteFuerTitel(const QWidget& dialog)
{
    QFont fett = dialog.font();
    fett.setBold(true);
    const QFontMetrics metrik(fett);
    return metrik.horizontalAdvance(kTitel) + 8 * metrik.height();
}

} // namespace

CDialogDbQSNr::CDialogDbQSNr(QWidget* parent, CDb* db)
    : CDialogDb(Wertelisten::QSNr(), kTitel, db, parent)
{
    setObjectName(QStringLiteral("CDialogDbQSNr"));
    auto* layout = new QVBoxLayout(FormArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AddLabel(QStringLiteral("Qualitätssicherungs-Nr.")));
    layout->addWidget(AddLineEdit(0));
    setMinimumWidth(std::max(360, BreiteFuerTitel(*this)));
}
