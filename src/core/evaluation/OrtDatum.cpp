/*
 * Turns stored seconds into a date text; 0 gives an empty text.
 */
#include "core/evaluation/OrtDatum.h"

#include "core/model/CKonvert.h"

QString EingetragenesDatum(qint64 seconds)
{
    return seconds != 0 ? CKonvert::TimeToDateText(seconds) : QString();
}
