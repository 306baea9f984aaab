/*
 * Turns the arguments after "book" into one string of results or into an exception. RunBook makes
 * sure a Qt application object exists, has Split sort the arguments into a BookArguments, and
 * hands that to Results. Results works in two stages: it first checks words, options, inputs and
 * an import file, and only then opens the book and carries out the command. List, Show and Diff
 * render set-ups as text, CSV or JSON. Errors travel as exceptions up to RunBook, so results reach
 * the output stream only after the command has finished.
 */
#include "cli/BookCommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "book/Book.h"
#include "book/Exchange.h"
#include "book/SetupCheck.h"
#include "book/SetupFields.h"
#include "book/SetupResults.h"
#include "cli/Outcome.h"
#include "cli/Quoted.h"

namespace cli {
namespace {

// The commands, formats and defaults told here are decided by Split and Results, so a change there
// needs the same change in this text.
constexpr std::string_view kBookHelp =
    R"(Usage:
  pitwise book list [--search TEXT]      every set-up, newest first
  pitwise book show ID                   one set-up's fields and results
  pitwise book add [INPUTS]              store a set-up; writes its new ID
  pitwise book diff ID ID                the fields and results that differ
  pitwise book delete ID                 remove a set-up
  pitwise book export [ID...]            the book, or those set-ups, as JSON or CSV
  pitwise book import FILE               add the set-ups of a JSON or CSV file

Options:
  --book PATH|URL        the book: an SQLite file, or postgresql://user@host[:port]/dbname
                         (?host=/socket/folder for a Unix socket); the user's own book if left out
  --format text|csv|json how results are written (export: json or csv, json if left out)

Inputs of add (the window's limits hold; left out: the window's start-up value):
  --engine EG --axle AG --rpm RPM --tire TIRE --new-tire TIRE --lf W --rf W --lr W --rr W
  --track T --session T --date DATE --class T --driver T --kart T --notes T
  --air-temp DEG --track-temp DEG --pressure-lf PSI --pressure-rf PSI --pressure-lr PSI
  --pressure-rr PSI --max-rpm RPM --best-lap SECONDS --extra KEY=VALUE (again for more)
  TIRE as for gear: 33.0625 or "33 1/16". DATE: 2026-06-14 or 2026-06-14T10:30 (local time,
  or with Z or an offset); now if left out. SECONDS: 52.345 or 1:02.345.
)";

// Ends the run by exception, so the helpers below need no error value to return; [[noreturn]] also
// lets a branch that calls it stand where a value would be expected.
[[noreturn]] void Fail(const QString& message)
{
    throw BadArgument{"pitwise: " + message.toStdString()};
}

// The length is passed along because a string_view need not end in a null byte. The bytes are read
// as UTF-8.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// What the user gave, in quotes and safe for the terminal, as every message of the command line
// shows it.
QString QuotedText(const QString& text) { return Text(Quoted(text.toStdString())); }

enum class Format { Text, Csv, Json };

// What Split found, not yet checked against the command. An empty optional means the option was
// left out, which Results must tell apart from a given one: export refuses a given "text" but
// takes a missing format as JSON.
struct BookArguments {
    QString command;
    QStringList words;  // after the command
    std::optional<QString> location;
    std::optional<Format> format;
    std::optional<QString> search;
    // Kept in the order given, repeats included, since --extra may come again for further keys.
    std::vector<std::pair<QString, QString>> inputs;  // field key, text
    bool help = false;
};

// The add options, named as the fields' keys with "-" for "_".
bool IsInputOption(const QString& key)
{
    // "extra" is matched by itself because it carries its own KEY=VALUE rather than naming one of
    // the fields.
    if (key == QLatin1String("extra"))
        return true;
    for (const book::SetupField& field : book::SetupFields()) {
        if (key == QLatin1String(field.key))
            return true;
    }
    return false;
}

// Sorts by form alone: known options go to their own members, other "--" words must name an input,
// the first plain word is the command and later ones its arguments. Whether they suit the command
// is left to Results.
BookArguments Split(std::span<const std::string_view> args)
{
    BookArguments split;
    // Takes the word after the option and moves i onto it by reference, so the loop's own ++i then
    // goes past both. The word is taken whatever it looks like, even when it starts with "--".
    const auto value = [&](std::size_t& i, const QString& option) {
        if (i + 1 >= args.size())
            Fail(option + QStringLiteral(" needs a value"));
        return Text(args[++i]);
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const QString arg = Text(args[i]);
        if (arg == QLatin1String("--help")) {
            split.help = true;
        } else if (arg == QLatin1String("--book")) {
            if (split.location)
                Fail(QStringLiteral("--book is given twice"));
            split.location = value(i, arg);
        } else if (arg == QLatin1String("--format")) {
            if (split.format)
                Fail(QStringLiteral("--format is given twice"));
            const QString format = value(i, arg);
            if (format == QLatin1String("text"))
                split.format = Format::Text;
            else if (format == QLatin1String("csv"))
                split.format = Format::Csv;
            else if (format == QLatin1String("json"))
                split.format = Format::Json;
            else
                Fail(QStringLiteral("--format must be text, csv or json, not %1")
                         .arg(QuotedText(format)));
        } else if (arg == QLatin1String("--search")) {
            split.search = value(i, arg);
        } else if (arg.startsWith(QLatin1String("--"))) {
            // "--air-temp" becomes "air_temp", the form of the fields' keys.
            QString key = arg.mid(2);
            key.replace(u'-', u'_');
            // Checked before the value is taken, so that a mistyped option at the end is told as
            // unknown and not as lacking a value.
            if (!IsInputOption(key))
                Fail(QStringLiteral("unknown option %1 (see pitwise book --help)")
                         .arg(QuotedText(arg)));
            split.inputs.emplace_back(key, value(i, arg));
        } else if (split.command.isEmpty()) {
            split.command = arg;
        } else {
            split.words << arg;
        }
    }
    return split;
}

// Both bounds are inclusive. With "book show 3 4" the message reads "book show takes one ID, not 2
// arguments".
void ExpectWords(const BookArguments& split, qsizetype fewest, qsizetype most, const char* form)
{
    if (split.words.size() < fewest || split.words.size() > most) {
        Fail(QStringLiteral("book %1 takes %2, not %3 argument%4")
                 .arg(split.command, QLatin1String(form))
                 .arg(split.words.size())
                 .arg(split.words.size() == 1 ? QString() : QStringLiteral("s")));
    }
}

// Shared by the commands other than add, which checks --search for itself since it does take
// inputs.
void ExpectNoInputs(const BookArguments& split)
{
    if (!split.inputs.empty()) {
        // Names the first input only, turned back into the typed form: "air_temp" is told as
        // "--air-temp". The key is copied first because replace changes the string in place and
        // split is const.
        Fail(QStringLiteral("--%1 is for book add only, not book %2")
                 .arg(QString(split.inputs.front().first).replace(u'_', u'-'), split.command));
    }
    if (split.search && split.command != QLatin1String("list"))
        Fail(QStringLiteral("--search is for book list only, not book %1").arg(split.command));
}

// Accepts plain positive numbers that fit a qlonglong; an overflowing one leaves ok false.
book::SetupId ReadId(const QString& text)
{
    bool ok = false;
    const qlonglong id = text.toLongLong(&ok);
    // toLongLong by itself would let " 7" and "+7" through, hence the two checks on the text
    // beside the one on the value.
    if (!ok || id <= 0 || text.startsWith(u'+') || text.trimmed() != text)
        Fail(QStringLiteral("ID must be a set-up's number, as book list shows it, not %1")
                 .arg(QuotedText(text)));
    return id;
}

// Columns right-aligned where they hold numbers, two blanks apart; a line per row.
QString Aligned(const QList<QStringList>& rows, const QList<bool>& rightAligned)
{
    // The first row sets the number of columns, so rows must not be empty, no later row may be
    // longer, and rightAligned needs an entry for each column.
    QList<qsizetype> widths(rows.front().size(), 0);
    for (const QStringList& row : rows) {
        // Each column becomes as wide as its widest cell, the heading included: cells "ID", "7"
        // and "120" give a width of 3.
        for (qsizetype column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (qsizetype column = 0; column < row.size(); ++column) {
            cells << (rightAligned[column] ? row[column].rightJustified(widths[column])
                                           : row[column].leftJustified(widths[column]));
        }
        QString line = cells.join(QStringLiteral("  "));
        // Padding of left-aligned cells at the end of a row would otherwise leave blanks there.
        while (line.endsWith(u' '))
            line.chop(1);
        text += line + u'\n';
    }
    return text;
}

// Engine teeth come first: 11 and 82 give "11/82".
QString Sprockets(const book::Setup& setup)
{
    return QStringLiteral("%1/%2").arg(setup.engineTeeth).arg(setup.axleTeeth);
}

// Keeps a set-up on a single line of a table. Each line-break character becomes one blank, so
// "\r\n" turns into two.
QString OneLine(QString text) { return text.replace(u'\n', u' ').replace(u'\r', u' '); }

// JSON hands the set-ups over whole, while CSV and text share the rows built below and so hold the
// same columns and values.
QString List(const QList<book::Setup>& setups, Format format)
{
    if (format == Format::Json)
        return QString::fromUtf8(book::ToJson(setups, true));
    const QStringList heading = {
        QStringLiteral("ID"),        QStringLiteral("Date"),   QStringLiteral("Track"),
        QStringLiteral("Session"),   QStringLiteral("Class"),  QStringLiteral("Driver"),
        QStringLiteral("Sprockets"), QStringLiteral("Tire"),   QStringLiteral("Ratio"),
        QStringLiteral("Total"),     QStringLiteral("Cross %")};
    // The heading is the first row, so an empty book still gives one line and Aligned has a row to
    // take its columns from.
    QList<QStringList> rows{heading};
    for (const book::Setup& setup : setups) {
        const book::SetupResults results = book::ResultsOf(setup);
        // The cells must follow the order of the heading and of the alignment list passed to
        // Aligned below; a new column needs an entry in all three.
        rows << QStringList{QString::number(setup.id),
                            book::FieldText(setup, QStringLiteral("date")),
                            OneLine(setup.track),
                            OneLine(setup.session),
                            OneLine(setup.kartClass),
                            OneLine(setup.driver),
                            Sprockets(setup),
                            book::FieldText(setup, QStringLiteral("tire")).trimmed(),
                            results.ratio,
                            results.total,
                            results.cross};
    }
    if (format == Format::Csv) {
        QString text;
        for (const QStringList& row : rows)
            text += book::CsvLine(row);
        return text;
    }
    return Aligned(rows, {true, false, false, false, false, false, true, true, true, true, true});
}

// Gathers label and value pairs once for both CSV and text, in the order ID, fields, extras,
// results. CSV writes them as two lines, labels above values; text writes a line for each pair.
QString Show(const book::Setup& setup, Format format)
{
    if (format == Format::Json)
        return QString::fromUtf8(book::ToJson({setup}, true));
    QList<std::pair<QString, QString>> lines{{QStringLiteral("ID"), QString::number(setup.id)}};
    for (const book::SetupField& field : book::SetupFields())
        lines.append(
            {QLatin1String(field.label), book::FieldText(setup, QLatin1String(field.key))});
    for (auto entry = setup.extra.cbegin(); entry != setup.extra.cend(); ++entry)
        lines.append({entry.key(), entry.value()});
    const book::SetupResults results = book::ResultsOf(setup);
    for (const book::SetupField& field : book::ResultFields())
        lines.append(
            {QLatin1String(field.label), book::ResultText(results, QLatin1String(field.key))});
    QString text;
    if (format == Format::Csv) {
        QStringList labels;
        QStringList values;
        for (const auto& [label, value] : lines) {
            labels << label;
            values << value;
        }
        return book::CsvLine(labels) + book::CsvLine(values);
    }
    for (const auto& [label, value] : lines) {
        // A multi-line note stays readable: its further lines are indented under the first.
        text += label + QStringLiteral(": ") + QString(value).replace(u'\n', QStringLiteral("\n  "))
                + u'\n';
    }
    return text;
}

// With no differences JSON gives an empty array and CSV only its heading line, so a script can
// still parse them; text says so in a sentence.
QString Diff(const book::Setup& first, const book::Setup& second, Format format)
{
    const QList<book::Difference> differences = book::Differences(first, second);
    if (format == Format::Json) {
        QJsonArray array;
        for (const book::Difference& difference : differences) {
            array.append(QJsonObject{{QStringLiteral("key"), difference.key},
                                     {QStringLiteral("label"), difference.label},
                                     {QStringLiteral("first"), difference.first},
                                     {QStringLiteral("second"), difference.second},
                                     {QStringLiteral("result"), difference.isResult}});
        }
        return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
    }
    // The heading's first cell is empty because it stands above the labels. The other two tell
    // which set-up each value belongs to.
    QList<QStringList> rows{
        {QString(), QStringLiteral("ID %1").arg(first.id), QStringLiteral("ID %1").arg(second.id)}};
    for (const book::Difference& difference : differences)
        rows << QStringList{difference.label, OneLine(difference.first),
                            OneLine(difference.second)};
    if (format == Format::Csv) {
        QString text;
        for (const QStringList& row : rows)
            text += book::CsvLine(row);
        return text;
    }
    if (differences.isEmpty())
        return QStringLiteral("Set-ups %1 and %2 are the same\n").arg(first.id).arg(second.id);
    return Aligned(rows, {false, false, false});
}

// Applies the inputs one at a time in the order given and stops at the first that SetField objects
// to. The set-up is then checked as a whole.
book::Setup SetupOfInputs(const BookArguments& split)
{
    book::Setup setup;
    bool dated = false;
    for (const auto& [key, text] : split.inputs) {
        QString problem;
        if (key == QLatin1String("extra")) {
            const qsizetype equals = text.indexOf(u'=');
            // Covers both a missing "=" (-1) and an empty key (0). Only the first "=" divides, so
            // "seat=a=b" gives the key "seat" and the value "a=b".
            if (equals <= 0)
                Fail(QStringLiteral("--extra must be KEY=VALUE, not %1").arg(QuotedText(text)));
            problem = book::SetField(setup, QStringLiteral("extra.") + text.left(equals),
                                     text.mid(equals + 1));
        } else {
            problem = book::SetField(setup, key, text);
        }
        if (!problem.isEmpty())
            Fail(problem);
        dated = dated || key == QLatin1String("date");
    }
    // The present time stands in only when no date was given, so it can't overwrite one. It is set
    // before the check below, which then sees the finished set-up.
    if (!dated)
        setup.when = QDateTime::currentDateTimeUtc();
    const QStringList problems = book::Problems(setup);
    if (!problems.isEmpty())
        Fail(problems.front());
    return setup;
}

// Turns a missing ID into a Failure rather than a BadArgument: the number was well formed, but
// this book doesn't hold it.
book::Setup Stored(const book::Book& book, book::SetupId id)
{
    const std::optional<book::Setup> setup = book.get(id);
    if (!setup) {
        throw Failure{QStringLiteral("pitwise: %1 holds no set-up %2")
                          .arg(book.location())
                          .arg(id)
                          .toStdString()};
    }
    return *setup;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("%1 cannot be read: %2").arg(QuotedText(path), file.errorString()));
    return file.readAll();
}

// Judges by the first byte that isn't white space. Anything but "[" or "{", an empty file
// included, is taken for CSV, whose reader then has to accept or refuse it.
bool LooksLikeJson(const QByteArray& bytes)
{
    const QByteArray start = bytes.trimmed();
    return start.startsWith('[') || start.startsWith('{');
}

// Checks every argument before the book is opened, so that a bad one changes nothing.
QString Results(const BookArguments& split)
{
    const QString& command = split.command;
    // Text also stands for "not given" here, so export has to look at split.format itself to tell
    // the two apart.
    const Format format = split.format.value_or(Format::Text);
    // These three carry what the checks produced across to the second stage: toAdd is filled for
    // add, toImport for import, and ids for show, delete, diff and export.
    std::optional<book::Setup> toAdd;
    QList<book::Setup> toImport;
    QList<book::SetupId> ids;
    if (command == QLatin1String("add")) {
        ExpectWords(split, 0, 0, "only options");
        if (split.search)
            Fail(QStringLiteral("--search is for book list only, not book add"));
        toAdd = SetupOfInputs(split);
    } else if (command == QLatin1String("list")) {
        ExpectNoInputs(split);
        ExpectWords(split, 0, 0, "only options");
    } else if (command == QLatin1String("show") || command == QLatin1String("delete")) {
        ExpectNoInputs(split);
        ExpectWords(split, 1, 1, "one ID");
        ids << ReadId(split.words[0]);
    } else if (command == QLatin1String("diff")) {
        ExpectNoInputs(split);
        ExpectWords(split, 2, 2, "two IDs");
        ids << ReadId(split.words[0]) << ReadId(split.words[1]);
    } else if (command == QLatin1String("export")) {
        ExpectNoInputs(split);
        if (format == Format::Text && split.format)
            Fail(QStringLiteral("book export writes json or csv, not text"));
        // No words leaves ids empty, which the export step below takes to mean the whole book.
        for (const QString& word : split.words)
            ids << ReadId(word);
    } else if (command == QLatin1String("import")) {
        ExpectNoInputs(split);
        ExpectWords(split, 1, 1, "one FILE");
        const QByteArray bytes = ReadFile(split.words[0]);
        // The file tells its own form; --format is for what import writes.
        const bool csv = !LooksLikeJson(bytes);
        // A fault in the file's content becomes a bad argument with the file's name in front. It
        // is found before the book is opened, so no entry has been stored by then.
        try {
            toImport = csv ? book::FromCsv(bytes) : book::FromJson(bytes);
        } catch (const book::ExchangeError& error) {
            Fail(QStringLiteral("%1: %2").arg(QuotedText(split.words[0]),
                                              QString::fromUtf8(error.what())));
        }
    } else if (command.isEmpty()) {
        Fail(QStringLiteral(
            "book needs a command: list, show, add, diff, delete, export or import"));
    } else {
        Fail(QStringLiteral("unknown book command %1 (see pitwise book --help)")
                 .arg(QuotedText(command)));
    }

    // From here on the command is known to be one of the eight and its arguments have passed their
    // checks. The opened object must live until the return, as book only refers to it.
    const auto opened = book::Book::open(split.location.value_or(book::Book::defaultLocation()));
    book::Book& book = *opened;
    if (command == QLatin1String("add")) {
        const book::SetupId id = book.add(*toAdd);
        return format == Format::Json
                   ? QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("id"), id}})
                                           .toJson(QJsonDocument::Compact))
                         + u'\n'
                   : QString::number(id) + u'\n';
    }
    if (command == QLatin1String("list"))
        return List(split.search ? book.search(*split.search) : book.list(), format);
    if (command == QLatin1String("show"))
        return Show(Stored(book, ids[0]), format);
    if (command == QLatin1String("diff"))
        return Diff(Stored(book, ids[0]), Stored(book, ids[1]), format);
    if (command == QLatin1String("delete")) {
        // Called only for its exception, so that deleting an ID the book lacks is told as a
        // failure. Its result is dropped.
        Stored(book, ids[0]);
        book.remove(ids[0]);
        return format == Format::Text ? QStringLiteral("Deleted set-up %1\n").arg(ids[0])
                                      : QString();
    }
    if (command == QLatin1String("export")) {
        QList<book::Setup> setups;
        if (ids.isEmpty()) {
            setups = book.list();
        } else {
            // Follows the order of the words, and an ID given twice is written twice. One missing
            // ID fails the export as a whole.
            for (const book::SetupId id : ids)
                setups << Stored(book, id);
        }
        // Only CSV needs testing: given text was refused above, so Text can only mean that no
        // format was named, and it gets JSON.
        return QString::fromUtf8(format == Format::Csv ? book::ToCsv(setups)
                                                       : book::ToJson(setups));
    }
    // Only import gets this far, since the other commands have returned.
    const book::ImportOutcome outcome = book.importSetups(toImport);
    if (format == Format::Json) {
        QJsonArray added;
        for (const book::SetupId id : outcome.added)
            added.append(id);
        return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("added"), added},
                                                           {QStringLiteral("already_there"),
                                                            outcome.alreadyThere}})
                                     .toJson(QJsonDocument::Compact))
               + u'\n';
    }
    return QStringLiteral("Imported %1 set-up%2; %3 already in the book\n")
        .arg(outcome.added.size())
        .arg(outcome.added.size() == 1 ? QString() : QStringLiteral("s"))
        .arg(outcome.alreadyThere);
}

// Qt SQL loads its drivers through the application object; the command line has none of its own.
class CoreApplicationForRun {
public:
    CoreApplicationForRun()
    {
        // An application object that already exists is left alone, name included, because Qt
        // allows only one at a time.
        if (!QCoreApplication::instance()) {
            application_ = std::make_unique<QCoreApplication>(argc_, argv_);
            // The window's own name, so that both find the user's book in the same data folder.
            QCoreApplication::setApplicationName(QStringLiteral("Pitwise"));
        }
    }

private:
    // QCoreApplication keeps referring to argc and argv after its constructor, so they are members
    // rather than locals. They are declared before application_, so they are destroyed after it.
    int argc_ = 1;
    char name_[8] = "pitwise";
    // argv ends in a null pointer that argc doesn't count, as for main.
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> application_;
};

}  // namespace

int RunBook(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    // Declared first so that it outlives the book, which Results opens and closes within its own
    // call.
    const CoreApplicationForRun application;
    std::string results;
    try {
        const BookArguments split = Split(args);
        // Help needs no command and opens no book, but Split has already run over all the
        // arguments, so an unknown option beside --help still fails.
        if (split.help) {
            out << kBookHelp;
            return 0;
        }
        results = Results(split).toStdString();
    } catch (...) {
        return TellFailure(err);
    }
    return WriteResults(results, out, err);
}

// The view stays valid for the whole run, as it refers to a string literal.
std::string_view BookHelpText() { return kBookHelp; }

}  // namespace cli
