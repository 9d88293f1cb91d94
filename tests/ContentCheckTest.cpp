// capitol-check, run as a teacher runs it inside a copy of the content: the
// bundled content gives no problem, each folder with one change gives its
// report line and exit status, the conversion it names mends a file, and
// its picture of a box that cuts its text off marks the edge at the row
// where the box stops showing the text.
#include "TestSupport.h"

#include "EInOutError.h"
#include "EMCIDeviceError.h"
#include "ErrorBox.h"
#include "TForm.h"
#include "TMemo.h"
#include "TrackProbeAhead.h"
#include "UT1.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

struct CheckRun
{
    int status = -1;
    QStringList report;
    QString errors;
};

// The check run in folder, with no display and a locale whose code page is
// Windows-1252, as on a teacher's desktop.
CheckRun RunCheck(const QString& folder, const QStringList& arguments = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("LC_ALL", "C.UTF-8");
    if (!environment.contains("LSAN_OPTIONS"))
        environment.insert("LSAN_OPTIONS", "suppressions=" + SourcePath("tests/lsan.supp"));
    QProcess check;
    check.setProcessEnvironment(environment);
    check.setWorkingDirectory(folder);
    check.start(QStringLiteral(CAPITOL_CHECK), arguments);
    CheckRun run;
    if (!check.waitForFinished(EventBoundMs) || check.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = check.exitCode();
    run.report = QString::fromUtf8(check.readAllStandardOutput()).split('\n');
    run.errors = QString::fromLocal8Bit(check.readAllStandardError());
    return run;
}

// The lines of the report under a file's heading.
QStringList Section(const QStringList& report, const QString& file)
{
    qsizetype start = 0;
    while (start < report.size() && !report[start].startsWith(file + " ("))
        ++start;
    QStringList lines;
    for (qsizetype i = start + 1; i < report.size() && !report[i].isEmpty(); ++i)
        lines.append(report[i].trimmed());
    return lines;
}

QString LastLine(const QStringList& report)
{
    for (qsizetype i = report.size() - 1; i >= 0; --i) {
        if (!report[i].isEmpty() && !report[i].startsWith("Pictures:"))
            return report[i];
    }
    return {};
}

QString CourseText(const std::exception& error)
{
    return ErrorBoxText(QString::fromUtf8(error.what()));
}

QString TrackError(const QString& folder)
{
    const QString here = QDir::currentPath();
    QDir::setCurrent(folder);
    QString text;
    try {
        ProbeTrackFile("poslech\\14 Stopa 14.wma");
    } catch (const EMCIDeviceError& error) {
        text = CourseText(error);
    }
    QDir::setCurrent(here);
    return text;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds lines at the end of a file, after a line break where its last line has none.
bool Append(const QString& path, const QByteArray& lines)
{
    const QByteArray text = Read(path);
    return WriteFile(path, text + (text.isEmpty() || text.endsWith('\n') ? "" : "\n") + lines);
}

const char Paragraph[] = "Judges of the federal courts are named for life, so that no President and no Congress "
                         "can remove a judge for a ruling they do not like.\n";
const char CurlyQuotes[] = "The \u201cFounding Fathers\u201d wrote it.";

// One change of the bundled content, made in folder; empty where it went well.
using Change = QString (*)(const QString& folder);

struct CheckCase
{
    const char* name;
    Change change;
    const char* file;
    // The lines the file's section must hold, made from the folder.
    QStringList (*expected)(const QString& folder);
    int problems;
};

QString Unchanged(const QString&)
{
    return {};
}

int LinesOf(const QString& folder, const char* file)
{
    return int(BoxText(folder + "/" + file).count('\n'));
}

const CheckCase Cases[] = {
    {"bundled content", Unchanged, "texty/UoE/Results 1.txt",
     [](const QString&) { return QStringList{"6 numbered answers for the 6 answer fields of Task 1"}; }, 0},
    {"a paragraph added to a box without a scroll bar",
     [](const QString& folder) {
         return Append(folder + "/texty/Juridicial branch.txt", Paragraph) ? QString() : "not appended";
     },
     "texty/Juridicial branch.txt",
     [](const QString& folder) {
         const int lines = LinesOf(folder, "texty/Juridicial branch.txt");
         return QStringList{QString("Problem: the box shows %1 of the file's %2 lines whole; the rest is never seen:")
                                .arg(lines - 1)
                                .arg(lines),
                            QString("line %1: \"Judges of the federal courts are named for life,\u2026\"").arg(lines)};
     },
     1},
    {"a UTF-8 file with curly quotes",
     [](const QString& folder) {
         return Append(folder + "/texty/Fakta.txt", QByteArray(CurlyQuotes) + "\n") ? QString() : "not appended";
     },
     "texty/Fakta.txt",
     [](const QString& folder) {
         const int lines = LinesOf(folder, "texty/Fakta.txt");
         return QStringList{
             "found: " + QString::number(lines) + " lines, UTF-8; the box scrolls",
             QString("line %1 shows \"The \u00e2\u20ac\u0153Founding Fathers\u00e2\u20ac\u25a1 wrote it.\" for \"%2\"")
                 .arg(lines)
                 .arg(CurlyQuotes),
             "convert it with: iconv -f UTF-8 -t WINDOWS-1252//TRANSLIT 'texty/Fakta.txt' > 'texty/Fakta.txt.new' "
             "&& mv 'texty/Fakta.txt.new' 'texty/Fakta.txt'"};
     },
     1},
    {"a UTF-16 file",
     [](const QString& folder) {
         const QString path = folder + "/texty/KeyWords.txt";
         QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
         return WriteFile(path, utf16.encode(QString::fromLatin1(Read(path)))) ? QString() : "not written";
     },
     "texty/KeyWords.txt",
     [](const QString&) {
         return QStringList{"convert it with: iconv -f UTF-16 -t WINDOWS-1252//TRANSLIT 'texty/KeyWords.txt' > "
                            "'texty/KeyWords.txt.new' && mv 'texty/KeyWords.txt.new' 'texty/KeyWords.txt'"};
     },
     // Each zero byte takes room too, so the box cuts the text off as well.
     2},
    {"a key with a missing number",
     [](const QString& folder) {
         const QString path = folder + "/texty/UoE/Results 1.txt";
         const QByteArray key = Read(path);
         return key.contains("\n4) ") && WriteFile(path, QByteArray(key).replace("\n4) ", "\n")) ? QString()
                                                                                                 : "no answer 4)";
     },
     "texty/UoE/Results 1.txt",
     [](const QString&) {
         return QStringList{"Problem: 5 numbered answers for the 6 answer fields of Task 1:", "missing: 4)",
                            "line 4 has no number: \"impeachment\""};
     },
     1},
    {"a key with one line too many",
     [](const QString& folder) {
         return Append(folder + "/texty/listen_results.txt", "11) the White House\n") ? QString() : "not appended";
     },
     "texty/listen_results.txt",
     [](const QString&) {
         return QStringList{"Problem: 11 numbered answers for the 10 answer fields of Listening:",
                            "no answer field for: 11)"};
     },
     1},
    {"a track that is text",
     [](const QString& folder) {
         return WriteFile(folder + "/poslech/14 Stopa 14.wma", "The interview goes here.\n") ? QString()
                                                                                             : "not written";
     },
     "poslech/14 Stopa 14.wma",
     [](const QString& folder) {
         return QStringList{"Problem: does not open: the course shows \"" + TrackError(folder)
                                + "\" at start-up, and the player's buttons stay disabled",
                            "it is not a recording: it holds plain ASCII text"};
     },
     1},
    // The media engine would wait on a pipe for a writer that never comes.
    {"a pipe in place of the track",
     [](const QString& folder) {
         const QString path = folder + "/poslech/14 Stopa 14.wma";
         return QFile::remove(path) && mkfifo(QFile::encodeName(path).constData(), 0644) == 0 ? QString()
                                                                                              : "no pipe made";
     },
     "poslech/14 Stopa 14.wma",
     [](const QString& folder) {
         return QStringList{"Problem: does not open: the course shows \"" + TrackError(folder)
                            + "\" at start-up, and the player's buttons stay disabled"};
     },
     1},
    {"a missing file",
     [](const QString& folder) { return QFile::remove(folder + "/texty/UoE/task 5.txt") ? QString() : "not removed"; },
     "texty/UoE/task 5.txt",
     [](const QString&) {
         return QStringList{"Problem: missing: the course shows \"" + CourseText(EInOutError(EInOutError::FileNotFound))
                            + "\" at start-up, and the box stays empty"};
     },
     1},
    {"a folder in place of a file",
     [](const QString& folder) {
         const QString path = folder + "/texty/UoE/Results 2.txt";
         return QFile::remove(path) && QDir().mkdir(path) ? QString() : "no folder made";
     },
     "texty/UoE/Results 2.txt",
     [](const QString&) {
         return QStringList{"Problem: a folder, not a file: the course shows \""
                            + CourseText(EInOutError(EInOutError::AccessDenied))
                            + "\" when Results is clicked, and the box stays empty"};
     },
     1},
};

QString ProblemCount(int problems)
{
    return problems == 0 ? "No problems found."
                         : QString("%1 problem%2 found.").arg(problems).arg(problems == 1 ? "" : "s");
}

// The first and the last row of the image where it differs from another of its size.
std::pair<int, int> DifferingRows(const QImage& one, const QImage& other)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y)) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

QImage BoxWith(TMemo* box, const QStringList& lines, int count)
{
    box->Lines->Clear();
    box->Lines->AddStrings(lines.first(count));
    return box->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ContentCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void eachChangeGivesItsReportLine_data();
    void eachChangeGivesItsReportLine();
    void theConversionItNamesMendsTheFile();
    void aFolderThatIsNotThereCannotBeChecked();
    void thePictureMarksTheEdgeAtTheFirstRowNotShown();
};

void ContentCheckTest::eachChangeGivesItsReportLine_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(Cases)); ++i)
        QTest::newRow(Cases[i].name) << i;
}

void ContentCheckTest::eachChangeGivesItsReportLine()
{
    QFETCH(int, index);
    const CheckCase& change = Cases[index];
    const QTemporaryDir scratch;
    const QString folder = scratch.filePath("my-course");
    QVERIFY(CopyFolder(SourcePath("content"), folder));
    const QString failed = change.change(folder);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));

    const CheckRun run = RunCheck(folder);
    QCOMPARE(run.status, change.problems == 0 ? 0 : 1);
    const QStringList section = Section(run.report, change.file);
    for (const QString& line : change.expected(folder))
        QVERIFY2(section.contains(line), qPrintable(line + "\nnot in:\n" + section.join('\n')));
    QCOMPARE(LastLine(run.report), ProblemCount(change.problems));
    QCOMPARE(run.report.filter(QRegularExpression("^  Problem: ")).size(), change.problems);
}

// The command the report gives is run as given, in the folder, and the file
// then reads as it was meant in the code page of its box.
void ContentCheckTest::theConversionItNamesMendsTheFile()
{
    const QTemporaryDir scratch;
    const QString folder = scratch.filePath("my-course");
    QVERIFY(CopyFolder(SourcePath("content"), folder));
    const QString path = folder + "/texty/Fakta.txt";
    const QByteArray before = Read(path);
    QVERIFY(Append(path, QByteArray(CurlyQuotes) + "\n"));

    const QStringList convert
        = Section(RunCheck(folder).report, "texty/Fakta.txt").filter(QRegularExpression("^convert it with: "));
    QCOMPARE(convert.size(), 1);
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start("sh", {"-c", convert.first().mid(QString("convert it with: ").size())});
    QVERIFY(shell.waitForFinished(EventBoundMs));
    QCOMPARE(shell.exitCode(), 0);
    QCOMPARE(Read(path),
             before
                 + "The \x93"
                   "Founding Fathers\x94 wrote it.\n");
    QVERIFY(!QFile::exists(path + ".new"));
    const CheckRun again = RunCheck(folder);
    QCOMPARE(again.status, 0);
    QVERIFY(Section(again.report, "texty/Fakta.txt")
                .contains(
                    QString("found: %1 lines, Windows-1252; the box scrolls").arg(LinesOf(folder, "texty/Fakta.txt"))));
}

void ContentCheckTest::aFolderThatIsNotThereCannotBeChecked()
{
    const QTemporaryDir scratch;
    const CheckRun run = RunCheck(scratch.path(), {"no-such-course"});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.errors, QString("capitol-check: no-such-course is not a folder\n"));
}

// Task 1's sheet with short lines added, one row each, until the box cuts
// them off. Which lines the box shows whole is asked of the box itself, as
// the course lays it out in this process, by filling it with more and more
// of them; where each line is drawn, by the rows in which two grabs differ.
// The picture's cut-off line lies below the last line shown whole and no
// lower than the first one not shown whole, and above it the picture is the
// box as the course draws it.
void ContentCheckTest::thePictureMarksTheEdgeAtTheFirstRowNotShown()
{
    const QTemporaryDir scratch;
    const QString folder = scratch.filePath("my-course");
    QVERIFY(CopyFolder(SourcePath("content"), folder));
    QByteArray added;
    for (int i = 1; i <= 30; ++i)
        added += "Line " + QByteArray::number(i) + "\n";
    QVERIFY(Append(folder + "/texty/UoE/Task 1.txt", added));
    const CheckRun run = RunCheck(folder, {"--pictures", "pictures"});
    QCOMPARE(run.status, 1);
    QCOMPARE(QDir(folder + "/pictures").entryList(QDir::Files), QStringList({"all screens.png", "Task 1.png"}));
    const QImage picture(folder + "/pictures/Task 1.png");
    QVERIFY(!picture.isNull());

    QVERIFY(CreateScreensIn(folder).isEmpty());
    QVERIFY(Activate(FT1));
    TMemo* box = FT1->Memo1;
    const QImage course = FT1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QStringList lines = BoxText(folder + "/texty/UoE/Task 1.txt").split('\n', Qt::SkipEmptyParts);
    int whole = 0;
    for (int count = 1; count <= lines.size(); ++count) {
        box->Lines->Clear();
        box->Lines->AddStrings(lines.first(count));
        if (box->WholeTextFits())
            whole = count;
    }
    QVERIFY(whole > 0 && whole < lines.size());
    const int lastShownInk = DifferingRows(BoxWith(box, lines, whole - 1), BoxWith(box, lines, whole)).second;
    int firstHiddenInk = DifferingRows(BoxWith(box, lines, whole), BoxWith(box, lines, whole + 1)).first;
    // A line that starts at the box's lower edge is not drawn at all.
    if (firstHiddenInk < 0)
        firstHiddenInk = box->height();
    QVERIFY(lastShownInk >= 0 && firstHiddenInk > lastShownInk);

    const QRect place(box->mapTo(FT1, QPoint()), box->size());
    int cutAt = -1;
    for (int y = place.top(); y <= place.bottom() && cutAt < 0; ++y) {
        if (picture.pixel(place.left() + 10, y) == qRgb(255, 0, 0))
            cutAt = y - place.top();
    }
    QVERIFY2(
        cutAt > lastShownInk && cutAt <= firstHiddenInk,
        qPrintable(
            QString("line at %1, text shown to %2, next from %3").arg(cutAt).arg(lastShownInk).arg(firstHiddenInk)));
    const QRect shown(place.topLeft(), QSize(place.width(), cutAt));
    QCOMPARE(picture.copy(shown).convertToFormat(QImage::Format_RGB32), course.copy(shown));
    QVERIFY(Section(run.report, "texty/UoE/Task 1.txt")
                .contains(QString("Problem: the box shows %1 of the file's %2 lines whole; the rest is never seen:")
                              .arg(whole)
                              .arg(lines.size())));
}

CAPITOL_TEST_MAIN(ContentCheckTest)
#include "ContentCheckTest.moc"
