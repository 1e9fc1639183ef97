#pragma once
// A test database with the rows the record lists show: projects with their
// clients and contractors, a work item, its sheets, billing areas and objects.

#include "WritesFixture.h"

#include <QString>

class ListRowsFixture : public WritesFixture
{
protected:
    // Seconds of local noon of a day (TZ=Europe/Berlin in the tests).
    static qint64 Noon(int year, int month, int day);

    void AddAG(int id, const QString& ag1);
    void AddAN(int id, const QString& an1);
    void AddProject(int id, const QString& name, qint64 angelegt = 0, qint64 geaendert = 0,
                    const QString& bemerkungen = {}, int ag = 0, int an = 0);
    // A work item with surface and binder course only (no base courses, no
    // foundation layer).
    void AddWorkItem(int id, bool profilNr, bool plusNotation);
    struct Sheet
    {
        int id;
        int lfdNr;
        float von = 0;
        float bis = 0;
        qint64 aufgestellt = 0;
        int masks[5] = {1, 3, 0, 0, 0};
        QString ort = {};
        QString bemerkungen = {};
    };
    void AddSheet(int workItem, const Sheet& sheet);
    void AddArea(int workItem, int id, float lfdVon, float lfdBis, float von, float bis,
                 int ag = -1, const QString& kostenstelle = {});
    void AddObject(int workItem, int lfdNr, const QString& name, float von, float bis,
                   bool messwerte);
};
