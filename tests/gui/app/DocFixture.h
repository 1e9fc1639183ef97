#pragma once
// The document alone on a program folder of its own ("prog", with its
// database folder "prog/db") and a user data folder ("user"); settings and
// message boxes are the test's.

#include "AppFixture.h"

#include "gui/app/CKorvanexDoc.h"
#include "core/db/upgrade/NewDatabase.h"

#include <QDir>
#include <QFile>

inline QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

class DocFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OpenSettings()->clear();
        ASSERT_TRUE(QDir().mkpath(Folder()));
    }
    QString Program() const { return m_dir.File(QStringLiteral("prog")); }
    QString Folder() const { return m_dir.File(QStringLiteral("prog/db")); }
    QString File(const QString& name) const { return Folder() + QLatin1Char('/') + name; }
    CKorvanexDoc& Doc()
    {
        if (!m_doc)
            m_doc = std::make_unique<CKorvanexDoc>(
                CKorvanexDoc::Folders{Program(), m_dir.File(QStringLiteral("user"))});
        return *m_doc;
    }
    // A start of the program as far as the document goes; the document of an
    // earlier start ends first, as that process would have.
    bool StartAgain()
    {
        m_doc.reset();
        return Doc().OnNewDocument();
    }
    void MakeMain() { ASSERT_TRUE(CreateNewDatabase(File(QStringLiteral("Korvanex.mdb")))); }
    void WriteSomething()
    {
        Exec(Doc().GetDb()->m_db.Handle(), "CREATE TABLE IF NOT EXISTS Probe(x INTEGER); INSERT INTO Probe VALUES(1)");
        Doc().GetDb()->m_bModified = true;
    }

    TempDir m_dir;
    ScriptedMessages m_messages;
    std::unique_ptr<CKorvanexDoc> m_doc;
};
