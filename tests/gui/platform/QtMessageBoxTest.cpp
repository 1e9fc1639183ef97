#include "gui/platform/QtMessageBox.h"

#include "gui/platform/LangeMeldung.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the next box shown with the button of the given text and records
// the texts of all its buttons in their order.
void ClickWhenShown(const QString& answer, QStringList& texts)
{
    QTimer::singleShot(0, [answer, &texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            texts << button->text();
            if (button->text() == answer)
                chosen = button;
        }
        ASSERT_NE(chosen, nullptr);
        chosen->click();
    });
}

} // namespace

TEST(QtMessageBoxTest, ButtonsSpeakGerman)
{
    struct Case
    {
        MsgButtons buttons;
        const char* click;
        MsgAnswer answer;
        int count;
    };
    const Case cases[] = {
        {MsgButtons::YesNoCancel, "&Nein", MsgAnswer::No, 3},
        {MsgButtons::YesNoCancel, "Abbrechen", MsgAnswer::Cancel, 3},
        {MsgButtons::YesNo, "&Ja", MsgAnswer::Yes, 2},
        {MsgButtons::Ok, "OK", MsgAnswer::Ok, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        QStringList texts;
        ClickWhenShown(QString::fromUtf8(c.click), texts);
        QtMessageBox boxes;
        EXPECT_EQ(boxes.Show(QStringLiteral("Frage"), QStringLiteral("Korvanex"), MsgIcon::Question, c.buttons),
                  c.answer);
        EXPECT_EQ(texts.size(), c.count);
        for (const QString& text : texts)
            EXPECT_TRUE(QStringList({"&Ja", "&Nein", "Abbrechen", "OK"}).contains(text)) << text.toStdString();
    }
}

TEST(QtMessageBoxTest, BoxShowsTheNormalCursorDuringWork)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Qt::CursorShape during = Qt::WaitCursor;
    QTimer::singleShot(0, [&during] {
        during = QApplication::overrideCursor()->shape();
        qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Ok)->click();
    });
    QtMessageBox boxes;
    boxes.Show(QStringLiteral("Hinweis"), QStringLiteral("Korvanex"), MsgIcon::None, MsgButtons::Ok);
    EXPECT_EQ(during, Qt::ArrowCursor);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

namespace {

// A question of `zeilen` lines, as long as the export's question with many
// texts grows.
QString LangeFrage(int zeilen)
{
    QStringList text{QStringLiteral("Gespeicherte Texte enthalten Zeichen,")};
    for (int i = 1; i < zeilen; ++i)
        text << QStringLiteral("    Messung Nr. %1 im Aufmaßblatt Nr. 2 der Bauleistung \"B 27\", Feld \"Bemerkungen\"").arg(i);
    text << QStringLiteral("Soll die Datei so geschrieben werden?");
    return text.join(u'\n');
}

} // namespace

// A message box grows with its text: a box the screen holds whole stays a
// message box, one it cannot hold goes to the dialog whose text scrolls. A
// long line without blanks is broken, not widened.
TEST(QtMessageBoxTest, ATextTooTallForTheScreenDoesNotFitAMessageBox)
{
    const QSize klein(1366, 768);
    const struct
    {
        QString text;
        QSize frei;
        bool passt;
    } faelle[] = {
        {QStringLiteral("Die Datei existiert bereits. Soll sie überschrieben werden?\n"), klein, true},
        {LangeFrage(20), klein, true},
        {LangeFrage(40), klein, false},
        {LangeFrage(40), QSize(2560, 1600), true},
        {QString(2000, u'x'), klein, true},
        {QString(40000, u'x'), klein, false},
    };
    const QFont schrift = QApplication::font("QMessageBox");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.left(40).toStdString());
        EXPECT_EQ(LangeMeldung::PasstInMessageBox(f.text, schrift, f.frei), f.passt);
    }
}

// A text the screen cannot hold is shown whole in a text that scrolls, in a
// window within the screen, with the caption, icon and buttons of its box;
// the buttons answer as a message box's do, Escape as No.
TEST(QtMessageBoxTest, ALongTextScrollsAndItsButtonsStayOnTheScreen)
{
    const QString text = LangeFrage(300);
    const struct
    {
        const char* klick; // none: Escape
        MsgAnswer antwort;
    } faelle[] = {{"&Ja", MsgAnswer::Yes}, {"&Nein", MsgAnswer::No}, {nullptr, MsgAnswer::No}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.klick ? f.klick : "Escape");
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            QWidget* fenster = QApplication::activeModalWidget();
            ASSERT_NE(fenster, nullptr);
            // Whatever fails below, the window goes, so the test ends.
            QAbstractButton* gewaehlt = nullptr;
            const auto antworten = qScopeGuard([&] {
                if (gewaehlt)
                    gewaehlt->click();
                else
                    QTest::keyClick(fenster, Qt::Key_Escape);
            });
            EXPECT_EQ(qobject_cast<QMessageBox*>(fenster), nullptr);
            EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Korvanex"));
            const QRect frei = fenster->screen()->availableGeometry();
            EXPECT_TRUE(frei.contains(fenster->frameGeometry())) << frei.height() << " " << fenster->frameGeometry().height();
            auto* feld = fenster->findChild<QPlainTextEdit*>();
            ASSERT_NE(feld, nullptr);
            EXPECT_EQ(feld->toPlainText(), text);
            EXPECT_TRUE(feld->isReadOnly());
            EXPECT_GT(feld->verticalScrollBar()->maximum(), 0) << "the text scrolls";
            QStringList knoepfe;
            for (QAbstractButton* knopf : fenster->findChildren<QAbstractButton*>()) {
                knoepfe << knopf->text();
                EXPECT_TRUE(knopf->isVisible());
                EXPECT_TRUE(frei.contains(QRect(knopf->mapToGlobal(QPoint(0, 0)), knopf->size())));
                if (f.klick && knopf->text() == QString::fromUtf8(f.klick))
                    gewaehlt = knopf;
            }
            knoepfe.sort();
            EXPECT_EQ(knoepfe, QStringList({"&Ja", "&Nein"}));
            EXPECT_TRUE(fenster->findChild<QLabel*>() && !fenster->findChild<QLabel*>()->pixmap().isNull())
                << "the question's icon";
            gesehen = true;
        });
        QtMessageBox boxes;
        EXPECT_EQ(boxes.Show(text, QStringLiteral("Korvanex"), MsgIcon::Question, MsgButtons::YesNo), f.antwort);
        EXPECT_TRUE(gesehen);
    }
}
