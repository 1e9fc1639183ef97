/*
 * Fills a database for report tests with two AG rows, one AN, one QSNr, one Baumassnahme, one
 * Bauleistung and one AbrBereich under fixed ids, and selects the project and the Bauleistung in
 * m_db. The helpers write files into the program folder: the letterhead text, which m_db loads
 * right away, and bitmap logos. Any failure throws std::runtime_error with a short label, so a
 * broken setup stops the test.
 */
#include "ReportFixture.h"

#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/CAbrBereich.h"
#include "core/model/CBaumassnahme.h"
#include "core/model/CBauleistung.h"
#include "core/model/CDatei.h"
#include "core/model/CQSNr.h"
#include "BmpBuilder.h"

#include <QFile>
#include <QImage>

#include <stdexcept>

namespace {

// Turns a false result into an exception that carries the step's label, such as "AG 1" or "ids".
void Require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(what);
}

CAG Client(int16_t id, const char* l1, const char* l2, const char* l3)
{
    CAG ag;
    ag.Auftraggeber_ID = id;
    ag.AG1 = QString::fromUtf8(l1);
    ag.AG2 = QString::fromUtf8(l2);
    ag.AG3 = QString::fromUtf8(l3);
    return ag;
}

} // namespace

// m_program must come before m_programDir in the class, as members are built in declaration order.
ReportFixture::ReportFixture()
    : m_programDir(m_program.Path())
{
    Require(m_db.Open(m_file.Path()), "open");
    // Two different AG ids let a test tell whether a report takes the AbrBereich's or the
    // Bauleistung's AG.
    Require(m_db.AddAG(Client(kAbrBerAG, "Land Berlin", "Senatsverwaltung", "Am Köllnischen Park 3")), "AG 0");
    Require(m_db.AddAG(Client(kBauleistungAG, "Stadt Köln", "Amt für Straßen", "Willy-Brandt-Platz 2")), "AG 1");
    CAN an;
    an.Auftragnehmer_ID = 1;
    an.AN1 = QStringLiteral("Asphaltbau Nord GmbH");
    Require(m_db.AddAN(an), "AN");
    CQSNr qsnr;
    qsnr.QSNr_ID = 4;
    qsnr.QSNr = QStringLiteral("QS-2024-017");
    Require(m_db.AddQSNr(qsnr), "QSNr");

    CBaumassnahme projekt;
    projekt.Baumassnahme_ID = kProjekt;
    projekt.Name = QStringLiteral("B 51 Ortsumgehung Brühl");
    Require(m_db.AddBaumassnahme(projekt), "project");
    CBauleistung bl;
    bl.Bauleistung_ID = kBauleistung;
    bl.Baumassnahme_ID = projekt.Baumassnahme_ID;
    bl.Name = QStringLiteral("Deckschicht AC 11 DS, km 2+100 bis 3+450");
    bl.Kostenstelle = QStringLiteral("KST 4711");
    bl.Auftraggeber_ID = kBauleistungAG;
    bl.Auftragnehmer_ID = 1;
    bl.QSNr_ID = 4;
    Require(m_db.AddBauleistung(bl), "work item");
    CAbrBereich area;
    area.AbrBer_ID = kAbrBer;
    area.Bauleistung_ID = bl.Bauleistung_ID;
    area.Auftraggeber_ID = kAbrBerAG;
    Require(m_db.AddAbrBereich(area), "area");
    // Confirms that after the adds each object still carries the constant id that tests look it up
    // by.
    Require(area.AbrBer_ID == kAbrBer && bl.Bauleistung_ID == kBauleistung
                && projekt.Baumassnahme_ID == kProjekt,
            "ids");

    m_db.m_nBaumassnahmeID = projekt.Baumassnahme_ID;
    m_db.m_nBauleistungID = bl.Bauleistung_ID;
}

void ReportFixture::WriteLetterheads(const QStringList& rows)
{
    CDatei file;
    file.SetFileName(m_program.File(QStringLiteral("Briefkopf.txt")));
    for (const QString& row : rows)
        file.AddLine(row);
    Require(file.Save(), "Briefkopf.txt");
    // Reloaded from the folder so m_db holds the rows just saved.
    m_db.m_Letterheads.Load(m_programDir);
}

void ReportFixture::WriteProgramFile(const QString& name, const QByteArray& bytes)
{
    QFile file(m_program.File(name));
    Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "program file");
}

QByteArray ReportFixture::LogoBmp(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    // The red first pixel differs from the fill, so a recorded first pixel shows whether the
    // picture kept its orientation.
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    return ColourBmp(picture, 24);
}

void ReportFixture::WriteBothLogos()
{
    // Size and colour tell the two logos apart: Logo.bmp is 200 by 100 and blue, Logor.bmp is 100
    // by 100 and green.
    WriteProgramFile(QStringLiteral("Logo.bmp"), LogoBmp(200, 100, qRgb(0, 0, 200)));
    WriteProgramFile(QStringLiteral("Logor.bmp"), LogoBmp(100, 100, qRgb(0, 160, 0)));
}
