/*
 * Gathers small text helpers. Lenient number reading passes straight to NumberText. The decimal
 * separator comes from a test override or else from the system locale, read once. Engine failures
 * become message texts. ShowDaoError counts every failure it shows in a counter for the whole run;
 * a DaoErrorWatch copies that counter when built, and SawError compares against it, so any failure
 * shown in between is noticed.
 */
#include "core/model/StringHelpers.h"

#include "core/model/Dezimal.h"
#include "core/model/NumberText.h"
#include "core/platform/DaoException.h"
#include "core/platform/FailureCause.h"
#include "core/platform/MessageBox.h"

#include <QLocale>

#include <optional>

namespace {

// Engine failures shown so far in this run.
unsigned g_daoErrorsShown = 0;

std::optional<QChar>& SeparatorOverride()
{
    static std::optional<QChar> separator;
    return separator;
}

QChar SystemDecimalSeparator()
{
    // Built on the first call only, so a later change of the system locale is not seen in this
    // run; an empty decimal point falls back to ".".
    static const QChar separator = [] {
        const QString point = QLocale::system().decimalPoint();
        return point.isEmpty() ? QChar(u'.') : point.front();
    }();
    return separator;
}

// A tab or an ASCII character from "A" on ends the numeric head of a text;
// characters beyond ASCII do not, as they never did.
bool EndsNumericHead(QChar c)
{
    // Everything from "A" (0x41) up to 0x7F stops, including "e" and "[" or "{"; digits, signs and
    // blanks do not. With ",", "2.5 a.b" becomes "2,5 a.b".
    return c == u'\t' || (c.unicode() >= u'A' && c.unicode() < 0x80);
}

QString ReplaceDecimalPoints(QString text, bool wholeText)
{
    // Read once before the loop, so every "." and "," gets the same separator: with ",", "1.234,5"
    // becomes "1,234,5".
    const QChar separator = UserDecimalSeparator();
    for (QChar& c : text) {
        if (c == u'.' || c == u',')
            c = separator;
        else if (!wholeText && EndsNumericHead(c))
            break;
    }
    return text;
}

} // namespace

double LocaleAtof(QStringView text)
{
    return ParseLeadingDouble(text);
}

int LocaleAtoi(QStringView text)
{
    return ParseLeadingInt(text);
}

QChar UserDecimalSeparator()
{
    const std::optional<QChar>& override = SeparatorOverride();
    return override ? *override : SystemDecimalSeparator();
}

void SetUserDecimalSeparator(QChar separator)
{
    if (separator.isNull())
        SeparatorOverride().reset();
    else
        SeparatorOverride() = separator;
}

QString ToLocaleDecimal(QString text)
{
    return ReplaceDecimalPoints(std::move(text), false);
}

QString ToLocaleDecimalAll(QString text)
{
    return ReplaceDecimalPoints(std::move(text), true);
}

QString QuoteShort(const QString& text, qsizetype length)
{
    // Keeps exactly `length` UTF-16 units and adds "..." after them, so the result can be three
    // longer than `length`.
    return text.size() <= length ? text : text.left(length) + QStringLiteral("...");
}

QString FormatPositive(double value, int precision)
{
    const Dezimal figur = Dezimal::AusWert(value, precision);
    return figur.IsPositiv() ? figur.Text() : QString();
}

namespace {

// The German line of the failure and a line break, or nothing.
QString CauseLine(const DaoException& error)
{
    // An empty line from EngineFailureLine adds nothing, not even the line break.
    const QString line = EngineFailureLine(error.Code());
    return line.isEmpty() ? line : line + u'\n';
}

} // namespace

void ShowDaoError(const DaoException& error)
{
    // Each call counts, whatever the message shows; every DaoErrorWatch compares against this
    // count.
    ++g_daoErrorsShown;
    ShowMessage(CauseLine(error)
                    + QStringLiteral("DAO error %1, SOURCE = %2, DESCR = %3")
                          .arg(error.Code())
                          .arg(error.Source(), error.Description()),
                MsgIcon::None, MsgButtons::Ok);
}

DaoErrorWatch::DaoErrorWatch() : m_shownBefore(g_daoErrorsShown) {}

bool DaoErrorWatch::SawError() const
{
    // Comparing for inequality rather than "greater" still notices failures when the unsigned
    // count has wrapped past its maximum.
    return g_daoErrorsShown != m_shownBefore;
}

QString GetExceptionText(const DaoException& error, const QString& context)
{
    // The context is used only when the engine gave no description; the code is printed as
    // unsigned 32-bit, so code -1 reads "ffffffff".
    if (!error.Description().isEmpty())
        return CauseLine(error) + error.Description();
    return CauseLine(error)
           + QStringLiteral("%1: Error %2")
                 .arg(context, QString::number(static_cast<quint32>(error.Code()), 16));
}
