/*
 * Tests the delete-or-archive question dialog and FormScrollArea. Each dialog case builds a fresh
 * box, checks its frameless window, default button and texts, then queues a button click or key on
 * a zero-delay timer. The queued action runs only once exec's event loop has started, and the test
 * compares the result code and the chosen option. The scroll-area test checks that the form
 * follows the area down to its designed size and scrolls below it.
 */
#include "gui/controls/CMsgLoeschenArchivieren.h"
#include "gui/controls/FormScrollArea.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(CMsgLoeschenArchivieren, TextsDefaultAndResults)
{
    struct Case
    {
        const char* what;
        int result;
        int auswahl;
    };
    // Return presses the default archive button, so it gives Accepted with kArchivieren; Escape
    // rejects like the cancel button.
    const Case cases[] = {{"Löschen", QDialog::Accepted, CMsgLoeschenArchivieren::kLoeschen},
                          {"Archivieren", QDialog::Accepted, CMsgLoeschenArchivieren::kArchivieren},
                          {"Abbrechen", QDialog::Rejected, -1},
                          {"Return", QDialog::Accepted, CMsgLoeschenArchivieren::kArchivieren},
                          {"Escape", QDialog::Rejected, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMsgLoeschenArchivieren box;
        EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(box.ArchivierenButton()->isDefault());
        EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("frage"))->text(),
                  QStringLiteral("Wollen sie die Baumaßnahme löschen oder archivieren?"));
        EXPECT_TRUE(box.findChild<QLabel*>(QStringLiteral("erklaerung"))
                        ->text()
                        .startsWith(QStringLiteral("Sie haben die Möglichkeit die Baumaßnahme zu löschen (die")));
        const QString what = QString::fromUtf8(c.what);
        QTimer::singleShot(0, &box, [&] {
            if (what == QStringLiteral("Return"))
                QTest::keyClick(&box, Qt::Key_Return);
            else if (what == QStringLiteral("Escape"))
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                for (QPushButton* button : box.findChildren<QPushButton*>())
                    if (button->text() == what)
                        button->click();
        });
        EXPECT_EQ(box.exec(), c.result);
        // -1 marks the rejected cases, where no choice is checked.
        if (c.auswahl >= 0) {
            EXPECT_EQ(box.GetAuswahl(), c.auswahl);
        }
    }
}

TEST(FormScrollArea, BelowItsDesignedSizeTheFormScrolls)
{
    auto* form = new QWidget;
    FormScrollArea area(form, QSize(600, 400));
    area.resize(800, 500);
    area.show();
    // Above the designed 600x400 the form fills the area; at 300x200 it stays 600x400 and
    // overflows.
    EXPECT_EQ(form->size(), QSize(800, 500));
    area.resize(300, 200);
    EXPECT_EQ(form->size(), QSize(600, 400));
    // Processing events lets the scroll bars take up their new ranges before the maxima are
    // checked.
    QCoreApplication::processEvents();
    EXPECT_GT(area.horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(area.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(area.Form(), form);
}
