/*
 * Tests CLabel's link, colour and flashing behaviour, and the about dialog that uses it.
 * RecordedLinks captures each target a click would open, so tests compare that list instead of
 * launching anything. The painting checks grab the widget into an image and inspect single pixels
 * or one row.
 */
#include "gui/controls/CAboutDlg.h"
#include "gui/controls/CLabel.h"
#include "support/RecordedLinks.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void Click(CLabel& label)
{
    // QTest clicks at the widget's centre when no position is given.
    QTest::mouseClick(&label, Qt::LeftButton);
}

} // namespace

TEST(CLabel, AClickOpensTheWebTargetOrTheMailAddress)
{
    RecordedLinks links;
    CLabel web(QStringLiteral("www.lorvent.de"));
    CLabel mail(QStringLiteral("info@lorvent.de"));
    CLabel plain(QStringLiteral("https://nicht.geklickt"));
    web.SetWebLink(true, false);
    mail.SetMailLink(true, false);
    Click(web);
    web.SetLinkTarget(QStringLiteral("https://lorvent.de/hilfe"));
    Click(web);
    Click(mail);
    Click(plain);
    EXPECT_EQ(links.Opened(), (QStringList{QStringLiteral("http://www.lorvent.de"),
                                           QStringLiteral("https://lorvent.de/hilfe"),
                                           QStringLiteral("mailto:info@lorvent.de")}));
}

TEST(CLabel, NotifyOpensNothingAndOnlyWebAndMailTargetsAreOpened)
{
    RecordedLinks links;
    CLabel label(QStringLiteral("https://lorvent.de"));
    // The second argument true makes a click emit Clicked instead of opening the target.
    label.SetWebLink(true, true);
    QSignalSpy clicked(&label, &CLabel::Clicked);
    Click(label);
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_TRUE(links.Opened().isEmpty());

    label.SetWebLink(true, false);
    // None of these targets is a web or mail address, so none is opened, and Clicked stays at one
    // because notifying is now off.
    for (const char* target : {"file:///etc/passwd", "/bin/sh", "C:\\Windows\\system32\\cmd.exe"}) {
        label.SetLinkTarget(QString::fromLatin1(target));
        Click(label);
    }
    EXPECT_TRUE(links.Opened().isEmpty());
    EXPECT_EQ(clicked.size(), 1);
}

TEST(CLabel, AGradientStartsAndEndsInItsColours)
{
    CLabel label;
    label.resize(250, 20);
    label.SetBkColor(QColor(255, 0, 0), QColor(0, 0, 255), true);
    const QImage image = label.grab().toImage();
    // The gradient runs left to right: the first column is red, the last blue, and the middle has
    // both channels above 90, so both colours mix there.
    EXPECT_EQ(image.pixelColor(0, 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(249, 10), QColor(0, 0, 255));
    const QColor middle = image.pixelColor(125, 10);
    EXPECT_GT(middle.red(), 90);
    EXPECT_GT(middle.blue(), 90);
}

TEST(CLabel, FlashingTextVanishesIntoTheBackgroundInOnePhase)
{
    // Full-block characters fill their cells, so row 10 shows the text colour on whole pixels.
    CLabel label(QStringLiteral("██████"));
    label.resize(80, 20);
    label.SetBkColor(QColor(0, 128, 0)).SetTextColor(QColor(255, 255, 0)).SetFontSize(14);
    auto colours = [&] {
        const QImage image = label.grab().toImage();
        QSet<QRgb> seen;
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, 10));
        return seen;
    };
    EXPECT_TRUE(colours().contains(QColor(255, 255, 0).rgb()));
    label.FlashText(true);
    EXPECT_EQ(label.GetFlashType(), CLabel::FlashTextType);
    // While flashing, row 10 holds only the background colour, so the text is painted in the
    // background colour in this phase.
    EXPECT_EQ(colours(), QSet<QRgb>{QColor(0, 128, 0).rgb()});
    label.FlashText(false);
    EXPECT_EQ(label.GetFlashType(), CLabel::NoFlash);
    EXPECT_TRUE(colours().contains(QColor(255, 255, 0).rgb()));
}

TEST(CAboutDlg, TextsLinksAndTheOkButton)
{
    RecordedLinks links;
    CAboutDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Info über Korvanex"));
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Korvanex, Version 2.6.18")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Versions-Datum: 22.11.2023")));
    EXPECT_TRUE(texts.join(QLatin1Char('\n')).contains(QStringLiteral("Lorvent GmbH")));

    // Both link labels are underlined, show a hand cursor, open their targets instead of
    // notifying, and paint their text pure blue.
    for (CLabel* label : {dialog.WebLabel(), dialog.MailLabel()}) {
        EXPECT_TRUE(label->font().underline());
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_FALSE(label->IsNotifying());
        // The link colour is what the label paints its text in.
        label->resize(label->sizeHint());
        const QImage image = label->grab().toImage();
        bool blue = false;
        for (int x = 0; x < image.width() && !blue; ++x)
            for (int y = 0; y < image.height() && !blue; ++y)
                blue = image.pixelColor(x, y) == QColor(0, 0, 255);
        EXPECT_TRUE(blue);
    }
    EXPECT_EQ(dialog.WebLabel()->GetLinkType(), CLabel::WebLink);
    EXPECT_EQ(dialog.MailLabel()->GetLinkType(), CLabel::MailLink);
    Click(*dialog.WebLabel());
    Click(*dialog.MailLabel());
    EXPECT_EQ(links.Opened(), (QStringList{QStringLiteral("http://www.lorvent.de"),
                                           QStringLiteral("mailto:info@lorvent.de")}));

    const auto buttons = dialog.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("OK"));
    EXPECT_TRUE(buttons[0]->isDefault());
    dialog.show();
    // Escape closes the dialog as Rejected even though OK is the default button.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}
