#include "gui/platform/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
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
