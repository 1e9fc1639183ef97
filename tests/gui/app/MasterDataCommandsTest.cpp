// The main frame opens the master-data editors with their captions.

#include "AppFixture.h"

#include "gui/app/CCommandActions.h"
#include "gui/masterdata/CDialogDb.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

// SetUp starts the application, so every command below runs against a shown main frame.
class MasterDataCommandsTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
    }
};

TEST_F(MasterDataCommandsTest, EachCommandOpensItsEditorWithItsCaption)
{
    // Each command paired with the caption its editor must show.
    const std::pair<CommandId, const char*> cases[] = {
        {CommandId::EditAuftraggeber, "Auftraggeber bearbeiten"},
        {CommandId::EditAuftragnehmer, "Auftragnehmer bearbeiten"},
        {CommandId::EditZTVT, "ZTVT"},
        {CommandId::EditZTVA, "ZTV-Asphalt und ZTV LW 16 (Richtlinie für den Bau Ländlicher Wege)"},
        {CommandId::EditTPD, "TPD"},
        {CommandId::EditLageZurAchse, "\"Lage zur Achse\" Typen bearbeiten"},
        {CommandId::EditGeraetetyp, "Gegerätetypen bearbeiten"},
        {CommandId::EditGegenpol, "Gegenpol bearbeiten"},
        {CommandId::EditMessmethode, "Messmethoden bearbeiten"},
        {CommandId::EditQSNr, "Qualitätssicherungs-Nummern bearbeiten"},
        {CommandId::EditOrt, "Ortsbezeichnungen für Aufmaßblätter bearbeiten"},
    };
    for (const auto& [id, caption] : cases) {
        SCOPED_TRACE(caption);
        QString shown;
        // Fires inside the editor's modal loop, which trigger enters and waits in.
        QTimer::singleShot(0, [&shown] {
            // qobject_cast gives null when the modal widget is not a CDialogDb, so shown stays
            // empty and that case fails.
            auto* editor = qobject_cast<CDialogDb*>(QApplication::activeModalWidget());
            if (!editor)
                return;
            shown = editor->windowTitle();
            // Reject closes each editor without saving, which the m_bModified check at the end
            // relies on.
            editor->reject();
        });
        Frame().Commands().Action(id)->trigger();
        EXPECT_EQ(shown, QString::fromUtf8(caption));
    }
    EXPECT_TRUE(m_messages.Shown().empty());
    EXPECT_FALSE(Db().m_bModified);
}

} // namespace
