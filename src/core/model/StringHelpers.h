#pragma once
// Shared text helpers: numbers typed with a decimal comma or point, numbers
// written with the user's decimal separator, and the texts through which a
// failed database-engine call reaches the user.

#include <QChar>
#include <QString>
#include <QStringView>

class DaoException;

// Reads a typed or imported number: "," and "." both count as the decimal
// point, reading stops at the first character that does not fit ("2,5 cm"
// gives 2.5, "1.234,5" gives 1.234). Text without a number, "nan", "inf" and
// hexadecimal forms give 0.
double LocaleAtof(QStringView text);

// Reads a whole number like atoi (leading blanks, one sign, digits); beyond
// the int range it saturates.
int LocaleAtoi(QStringView text);

// The user's decimal separator from the system locale, read once per run.
QChar UserDecimalSeparator();

// Makes UserDecimalSeparator() give `separator` (tests); a null QChar goes
// back to the system locale.
void SetUserDecimalSeparator(QChar separator);

// Every "." and "," becomes the user's decimal separator, up to the first tab
// or letter: the numbers at the start of a report cell follow the user's
// settings, a following text such as "a.b" stays as it is.
QString ToLocaleDecimal(QString text);

// The same over the whole text.
QString ToLocaleDecimalAll(QString text);

// The text as a message quotes it: cut to `length` characters followed by
// "..." when it is longer, so that a field of a damaged file cannot flood
// the message.
QString QuoteShort(const QString& text, qsizetype length = 30);

// A stored figure with `precision` decimals (FormatStoredDecimal); the
// empty text when that figure is not above 0 (0.04 with one decimal).
QString FormatPositive(double value, int precision);

// Shows "DAO error <code>, SOURCE = <source>, DESCR = <description>" in a
// message box with an OK button and no icon. A full disk, a read-only or
// locked file and a damaged file put their German line (EngineFailureLine)
// before it.
void ShowDaoError(const DaoException& error);

// Tells whether an engine failure was shown since its construction. A long
// run of reads through CDb, which shows a failure and goes on, uses it to
// stop instead of passing on what it read as complete.
class DaoErrorWatch
{
public:
    DaoErrorWatch();
    bool SawError() const;

private:
    unsigned m_shownBefore;
};

// The engine's description of the failure; without one "<context>: Error <code
// in lower-case hexadecimal>". The German line of EngineFailureLine, where
// there is one, comes first.
QString GetExceptionText(const DaoException& error, const QString& context);
