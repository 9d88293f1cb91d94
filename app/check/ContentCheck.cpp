/*
 * Makes the screens, goes through the table of content files and turns what each box or the player
 * shows into report lines and marks. The message boxes raised meanwhile are recorded, and for a
 * text they decide first whether it was read at all; only then are its encoding, its fit in the
 * box and its numbering looked at. A file's findings gather in one FileReport, whose marks are in
 * the coordinates of its screen. Each screen must be shown before its box is asked for rows, as
 * these depend on the layout.
 */
#include "ContentCheck.h"
#include "AnswerNumbers.h"
#include "BoxView.h"
#include "CheckedFiles.h"
#include "CourseBoxes.h"
#include "LocalPath.h"
#include "ScreenSet.h"
#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"
#include "TMediaPlayer.h"
#include "TMemo.h"
#include "TextEncoding.h"
#include "TrackFormat.h"
#include "UnListen.h"

#include <QFileInfo>

namespace {

// How many of a kind of finding the report lists before it counts the rest.
constexpr int ListedAtMost = 5;
// Also the measure for how much of a line is read: FirstWords takes four times this, 192
// characters, and ReportNumbering eight times, 384.
constexpr int FirstWordsLength = 48;
constexpr int KeyLinesRead = 1000;
// Bounds the search in ReportCutOff, where blank lines are not listed and so do not bring the loop
// nearer to ListedAtMost.
constexpr int LinesLookedAt = 1000;

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Puts the path in single quotes; a quote inside closes them, adds an escaped quote and opens them
// again, so it's.txt becomes 'it'\''s.txt'.
QString ShellQuoted(const QString& path)
{
    return QLatin1Char('\'') + QString(path).replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
}

QString Plural(qsizetype count, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

QString Lines(qsizetype count)
{
    return Plural(count, QStringLiteral("line"), QStringLiteral("lines"));
}

QString Numbers(const QList<int>& numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts.append(QString::number(number) + QLatin1Char(')'));
    return texts.join(QLatin1String(", "));
}

// The first words of a paragraph, ending at a space where one is near.
QString FirstWords(TMemo* box, int line)
{
    const QString text = Visible(LineStart(box, line, 0, 4 * FirstWordsLength)).simplified();
    if (text.size() <= FirstWordsLength)
        return Quoted(text);
    // A space at index 48 still counts, which keeps a word ending just there. With the last space
    // at 45 the text is cut to 45 characters; with it at 20, not past the half, a word is cut at
    // 48 instead.
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '), FirstWordsLength);
    return Quoted(text.left(space > FirstWordsLength / 2 ? space : FirstWordsLength) + QChar(0x2026));
}

QString Path(const FileReport& report)
{
    return LocalPath(QString::fromLatin1(report.file->path));
}

QRect PlaceOn(TForm* screen, QWidget* control)
{
    return QRect(control->mapTo(screen, QPoint()), control->size());
}

// A file whose name differs from the path only in letter case, which the
// course does not find on a system that tells case apart.
QString CaseVariant(const QString& path)
{
    // Walks down from the current folder part by part, since a folder's name may differ in case as
    // well as the file's: for texty/a.txt it can give Texty/A.txt.
    QDir folder = QDir::current();
    QStringList found;
    for (const QString& part : path.split(QLatin1Char('/'))) {
        const QStringList names = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const auto same = std::find_if(names.begin(), names.end(), [&](const QString& name) {
            return name.compare(part, Qt::CaseInsensitive) == 0;
        });
        if (same == names.end())
            return {};
        found.append(*same);
        folder.setPath(folder.filePath(*same));
    }
    const QString variant = found.join(QLatin1Char('/'));
    // An exact match is no variant, so the caller gets the same empty text as when a part is not
    // found.
    return variant == path ? QString() : variant;
}

// Keeps the recorded message boxes for the length of one run, so that each file's check can ask
// which of them belong to it.
class Checker
{
public:
    explicit Checker(const QDir& commandFolder)
        : commandFolder(commandFolder)
    {
    }

    ContentReport Run();

private:
    void CheckText(FileReport& report, const CheckedFile& file);
    void CheckTrack(FileReport& report, const CheckedFile& file);
    void ReportFailure(FileReport& report, TMemo* box, const QStringList& errors, const QString& when);
    void ReportEncoding(FileReport& report, TMemo* box, const TextEncoding& encoding);
    void ReportCutOff(FileReport& report, TMemo* box, const LinesInView& view);
    void ReportNumbering(FileReport& report, TMemo* box, TForm* fieldsForm);
    // Callers pass an absolute path, which is turned into one relative to the folder the command
    // is to be run from.
    QString Command(const QString& path) const { return ShellQuoted(commandFolder.relativeFilePath(path)); }
    QStringList ClickedBoxes(const std::vector<TBitBtn*>& buttons);

    QDir commandFolder;
    CourseBoxes boxes;
};

// Settles first which error boxes belong to this file, and ends with those if there are some,
// before the encoding or the fit is looked at.
void Checker::CheckText(FileReport& report, const CheckedFile& file)
{
    TMemo* box = file.memo();
    QStringList errors = boxes.WhileMaking(file.form());
    QString when = QStringLiteral("at start-up");
    if (file.readButton) {
        // The click both fills the box and replaces the errors of the screen's making, which
        // belong to the task sheet and not to the key.
        errors = ClickedBoxes({file.readButton()});
        when = QStringLiteral("when Results is clicked");
    } else if (file.form() == FormListen && FormListen->MediaPlayer1->Mode() == mpNotReady) {
        // The track's failure ends the screen's making before the transcript
        // is read; "Hide text", then "Show text" reads it.
        report.Say(QStringLiteral("not read at start-up, as the track does not open; Show text reads it"));
        errors = ClickedBoxes({FormListen->BitBtn1, FormListen->BitBtn2});
        when = QStringLiteral("on Show text");
    }
    if (!errors.isEmpty()) {
        ReportFailure(report, box, errors, when);
        return;
    }
    const TextEncoding encoding = ReadTextEncoding(Path(report), ShownCodePage(box));
    const bool fixed = !HasScrollBar(box);
    // A box that scrolls counts as showing all its lines, so Whole() holds and nothing is reported
    // as lost.
    const LinesInView view = fixed ? ShownLines(box) : LinesInView{LineCount(box), LineCount(box)};
    // Text is lost only if something other than spaces stands past the cut: with 8 of 10 lines
    // whole and the last two blank, nothing is.
    const bool lost = !view.Whole() && !BlankFrom(box, view.wholeLines, view.cutColumn);
    const QString fit = !fixed ? QStringLiteral("the box scrolls")
        : view.Whole()         ? QStringLiteral("all show, in a box without a scroll bar")
        : lost                 ? QStringLiteral("in a box without a scroll bar")
               : QStringLiteral("%1 show, in a box without a scroll bar; the rest is empty").arg(view.wholeLines);
    if (encoding.kind == TextKind::Empty)
        report.Say(QStringLiteral("found: empty, so the box shows nothing"));
    else
        report.Say(QStringLiteral("found: %1, %2; %3").arg(Lines(view.lines), KindName(encoding.kind), fit));
    ReportEncoding(report, box, encoding);
    // What a file of other data shows past its odd characters tells nothing more.
    if (encoding.kind == TextKind::Binary)
        return;
    if (lost)
        ReportCutOff(report, box, view);
    if (file.fieldsForm)
        ReportNumbering(report, box, file.fieldsForm());
}

QStringList Checker::ClickedBoxes(const std::vector<TBitBtn*>& buttons)
{
    // The count before the clicks tells the boxes they raise from earlier ones; click() runs the
    // handlers before it returns.
    const qsizetype before = boxes.Count();
    for (TBitBtn* button : buttons)
        button->click();
    return boxes.Since(before);
}

// Needs at least one error, as the mark takes the first; CheckText calls it only then.
void Checker::ReportFailure(FileReport& report, TMemo* box, const QStringList& errors, const QString& when)
{
    const QString path = Path(report);
    const QFileInfo info(path);
    // Quoted adds the outer quotes and the separator the inner ones, so errors A and B read "A",
    // then "B".
    const QString shows
        = QStringLiteral("the course shows %1 %2").arg(Quoted(errors.join(QLatin1String("\", then \""))), when);
    if (!info.exists() && !info.isSymLink()) {
        report.Problem(QStringLiteral("missing: %1, and the box stays empty").arg(shows));
        if (const QString variant = CaseVariant(path); !variant.isEmpty())
            report.Detail(
                QStringLiteral("there is %1: names must match exactly, capitals included").arg(Quoted(variant)));
    } else if (info.isDir()) {
        report.Problem(QStringLiteral("a folder, not a file: %1, and the box stays empty").arg(shows));
    } else if (!info.isFile()) {
        report.Problem(
            QStringLiteral("not a plain file (a pipe, a socket or a device): %1, and the box stays empty").arg(shows));
    } else if (LineCount(box) == 0) {
        report.Problem(QStringLiteral("cannot be read: %1, and the box stays empty").arg(shows));
    } else {
        report.Problem(QStringLiteral("cannot be read: %1; the box shows the %2 read before the failure")
                           .arg(shows, Lines(LineCount(box))));
    }
    // The -1 stands where ReportCutOff passes the height of the cut edge: this mark has none.
    report.marks.push_back({PlaceOn(report.screen, box), -1, {}, QStringLiteral("%1: %2").arg(path, errors.first())});
}

void Checker::ReportEncoding(FileReport& report, TMemo* box, const TextEncoding& encoding)
{
    if (encoding.oddLineCount == 0)
        return;
    const CodePage page = ShownCodePage(box);
    const QString boxPage = QStringLiteral("this box shows each byte as one character of Windows-%1").arg(int(page));
    const QString onLines = QStringLiteral("on %1").arg(Lines(encoding.oddLineCount));
    // In a Windows-1252 box a single-byte file has the right letters, so its odd characters fall
    // through to the last branch as control characters.
    const bool otherLetters = encoding.kind == TextKind::SingleByte && page != CodePage::Windows1252;
    if (encoding.kind == TextKind::Utf8)
        report.Problem(QStringLiteral("saved as UTF-8, but %1: each accented letter, curly quote or dash shows as two "
                                      "or three odd characters, %2:")
                           .arg(boxPage, onLines));
    else if (encoding.kind == TextKind::Utf16)
        report.Problem(
            QStringLiteral("saved as UTF-16, but %1: an empty box (a zero byte) stands beside every letter, %2:")
                .arg(boxPage, onLines));
    else if (otherLetters)
        report.Problem(
            QStringLiteral("saved as Windows-1252, but %1, whose letters differ, %2:").arg(boxPage, onLines));
    else if (encoding.kind == TextKind::Binary)
        report.Problem(
            QStringLiteral("not a text file: the box shows odd characters and empty boxes %1:").arg(onLines));
    else
        report.Problem(QStringLiteral("control characters, which show as empty boxes, %1:").arg(onLines));

    // Only for these kinds is the intended text set beside the shown one; UTF-16 gets the
    // conversion command below but no such pair.
    const bool meant = encoding.kind == TextKind::Utf8 || otherLetters;
    for (const OddLine& odd : encoding.oddLines) {
        const QString before = odd.cutBefore ? QString(QChar(0x2026)) : QString();
        const QString after = odd.cutAfter ? QString(QChar(0x2026)) : QString();
        // The excerpt goes in last, since a %1 or %2 in it would be filled by a later arg.
        QString line = QStringLiteral("line %1 shows %2")
                           .arg(odd.line + 1)
                           .arg(Quoted(before + ShownText(odd.excerpt, page) + after));
        if (meant)
            line += QStringLiteral(" for ") + Quoted(before + MeantText(odd.excerpt, encoding.kind) + after);
        report.Detail(line);
    }
    if (meant || encoding.kind == TextKind::Utf16) {
        const QString file = QFileInfo(Path(report)).absoluteFilePath();
        // The output goes to a new file because redirecting onto the input would empty it before
        // iconv reads it, and && keeps the old file if the conversion fails.
        report.Detail(
            QStringLiteral("convert it with: iconv -f %1 -t %2//TRANSLIT %3 > %4 && mv %4 %3")
                .arg(encoding.iconvName, IconvName(page), Command(file), Command(file + QLatin1String(".new"))));
    }
    const QRect place = PlaceOn(report.screen, box);
    Mark mark{place, -1, {}, QStringLiteral("%1: %2").arg(Path(report), KindName(encoding.kind))};
    // The areas come in the box's coordinates and are moved by its corner: in a box at (40, 60)
    // one at (5, 10) lands at (45, 70).
    for (const QRect& area :
         MarkedCharacters(box, [&](QChar shown) { return OddCharacter(shown, encoding.kind, page); }))
        mark.characters.push_back(area.translated(place.topLeft()));
    report.marks.push_back(mark);
}

void Checker::ReportCutOff(FileReport& report, TMemo* box, const LinesInView& view)
{
    report.Problem(QStringLiteral("the box shows %1 of the file's %2 whole; the rest is never seen:")
                       .arg(view.wholeLines)
                       .arg(Lines(view.lines)));
    // The lines are looked at one by one only until a few are listed, so a
    // file of millions of lines costs no more than a short one.
    int listed = 0;
    int line = view.wholeLines;
    // Stops at whichever comes first: the end of the text, five lines listed or a thousand looked
    // at.
    for (; line < view.lines && listed < ListedAtMost && line < view.wholeLines + LinesLookedAt; ++line) {
        // Only the first line past the whole ones can be cut between its rows; it is listed even
        // if its start is blank.
        const bool partly = line == view.wholeLines && view.cutRowsShown > 0;
        if (!partly && LineStart(box, line, 0, FirstWordsLength).trimmed().isEmpty())
            continue;
        ++listed;
        if (partly)
            report.Detail(QStringLiteral("line %1, partly hidden (only its first %2): %3")
                              .arg(line + 1)
                              .arg(view.cutRowsShown == 1 ? QStringLiteral("row shows")
                                                          : QStringLiteral("%1 rows show").arg(view.cutRowsShown))
                              .arg(FirstWords(box, line)));
        else
            report.Detail(QStringLiteral("line %1: %2").arg(line + 1).arg(FirstWords(box, line)));
    }
    // Counts blank lines too. With 30 of 40 lines whole and the next five listed, the loop leaves
    // line at 35 and 5 lines are reported.
    if (line < view.lines)
        report.Detail(QStringLiteral("and %1 after them").arg(Lines(view.lines - line)));
    const QRect place = PlaceOn(report.screen, box);
    report.marks.push_back({place,
                            place.top() + view.cutAt,
                            {},
                            QStringLiteral("%1 of %2 show").arg(view.wholeLines).arg(Lines(view.lines))});
}

void Checker::ReportNumbering(FileReport& report, TMemo* box, TForm* fieldsForm)
{
    int fields = 0;
    // Each visible edit box adds one; isVisibleTo asks whether the control would show with its
    // screen, even if that is not shown itself.
    for (QWidget* control : fieldsForm->Controls())
        fields += qobject_cast<TEdit*>(control) && control->isVisibleTo(fieldsForm);
    const AnswerNumbering numbering = NumberAnswers(LinesOf(box, KeyLinesRead, FirstWordsLength * 8), fields);
    const QString count
        = QStringLiteral("%1 for the %2 of %3")
              .arg(Plural(numbering.answers, QStringLiteral("numbered answer"), QStringLiteral("numbered answers")),
                   Plural(fields, QStringLiteral("answer field"), QStringLiteral("answer fields")),
                   fieldsForm->windowTitle());
    if (numbering.Matches()) {
        report.Say(count);
    } else {
        report.Problem(count + QLatin1Char(':'));
        if (!numbering.missing.isEmpty())
            report.Detail(QStringLiteral("missing: ") + Numbers(numbering.missing));
        if (!numbering.repeated.isEmpty())
            report.Detail(QStringLiteral("more than once: ") + Numbers(numbering.repeated));
        if (!numbering.withoutField.isEmpty())
            report.Detail(QStringLiteral("no answer field for: ") + Numbers(numbering.withoutField));
        if (numbering.outOfOrder)
            report.Detail(QStringLiteral("out of order: %1) comes after %2)")
                              .arg(numbering.outOfOrder->first)
                              .arg(numbering.outOfOrder->second));
        report.marks.push_back({PlaceOn(report.screen, box), -1, {}, count});
    }
    // Lines without a number do not count against the match, so under a matching key they are only
    // remarks.
    for (qsizetype i = 0; i < std::min<qsizetype>(numbering.unnumberedLines.size(), ListedAtMost); ++i) {
        const int line = numbering.unnumberedLines[i];
        const QString text = QStringLiteral("line %1 has no number: %2").arg(line).arg(FirstWords(box, line - 1));
        if (numbering.Matches())
            report.Say(text);
        else
            report.Detail(text);
    }
}

QString Duration(qint64 milliseconds)
{
    // Adding 500 rounds to the nearest second: 59600 ms gives 60 and so 1:00, 125400 ms gives 125
    // and so 2:05.
    const qint64 seconds = (milliseconds + 500) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void Checker::CheckTrack(FileReport& report, const CheckedFile& file)
{
    TMediaPlayer* player = FormListen->MediaPlayer1;
    const QString path = LocalPath(QString::fromLatin1(file.path));
    // The engine is given plain files only, as the course gives it: a pipe or
    // a device could keep it waiting.
    const QFileInfo info(path);
    const TrackFormat format = info.isFile() ? DescribeTrack(path) : TrackFormat{};
    // The container is named only with a known sound; without one this is empty, and the text for
    // a missing decoder falls back to "a recording".
    const QString what = format.container.isEmpty() || format.sound.isEmpty()
        ? format.sound
        : QStringLiteral("%1 in %2").arg(format.sound, format.container);
    const QRect place = PlaceOn(report.screen, player);
    if (player->Mode() != mpNotReady) {
        const QString decoder = format.decoder.isEmpty()
            ? QString()
            : QStringLiteral("; its decoder is installed (%1)").arg(format.decoder);
        report.Say(QStringLiteral("opens: %1 long, %2%3").arg(Duration(player->Length()), what, decoder));
        if (!player->IsButtonEnabled(btPlay)) {
            report.Problem(QStringLiteral("has no sound to play: the player's Play button stays disabled"));
            report.marks.push_back({place, -1, {}, path + QStringLiteral(": no sound")});
        }
        return;
    }
    const QStringList errors = boxes.WhileMaking(FormListen);
    const QString shows = errors.isEmpty()
        ? QString()
        : QStringLiteral(": the course shows %1 at start-up").arg(Quoted(errors.first()));
    const bool missing = !info.exists() && !info.isSymLink();
    report.Problem(QStringLiteral("%1%2, and the player's buttons stay disabled")
                       .arg(missing ? QStringLiteral("missing") : QStringLiteral("does not open"), shows));
    // The spelling hint is for a missing file only; one that exists but fails to open has another
    // cause.
    if (const QString variant = CaseVariant(path); missing && !variant.isEmpty())
        report.Detail(QStringLiteral("there is %1: names must match exactly, capitals included").arg(Quoted(variant)));
    // A missing decoder explains the failure by itself, so the contents are looked at only without
    // one.
    if (!format.missingDecoder.isEmpty()) {
        const QString recording = !what.isEmpty() ? what
            : format.container.isEmpty()          ? QStringLiteral("a recording")
                                                  : QStringLiteral("a recording in ") + format.container;
        report.Detail(QStringLiteral("it is %1, and no decoder for it is installed (the media engine needs: %2)")
                          .arg(recording, format.missingDecoder));
    } else if (info.isFile()) {
        // Finds text saved under the track's name; only data that is not text is left to the
        // engine's own message.
        const TextKind kind = ReadTextEncoding(path, CodePage::Windows1252).kind;
        if (kind == TextKind::Empty)
            report.Detail(QStringLiteral("it is empty"));
        else if (kind != TextKind::Binary)
            report.Detail(QStringLiteral("it is not a recording: it holds %1 text").arg(KindName(kind)));
        else if (!format.failure.isEmpty())
            report.Detail(QStringLiteral("the media engine says: %1").arg(format.failure));
    }
    report.Detail(
        QStringLiteral("make it from a recording with: ffmpeg -i talk.mp3 -ac 1 -ar 22050 -c:a wmav2 -b:a 64k "
                       "-f asf %1")
            .arg(Command(info.absoluteFilePath())));
    report.marks.push_back(
        {place, -1, {}, path + (missing ? QStringLiteral(": missing") : QStringLiteral(": does not open"))});
}

ContentReport Checker::Run()
{
    // Recording starts before the screens are made, as files read during their making raise their
    // errors then; StartUpDone parts those from later ones.
    boxes.Record();
    CreateScreens();
    boxes.StartUpDone();
    ContentReport result;
    result.startUpBoxes = boxes.AtStartUp();
    for (const CheckedFile& file : CheckedFiles()) {
        FileReport report;
        report.file = &file;
        report.screen = file.form();
        // Shown before the checks, which ask for places that depend on the layout.
        report.screen->Show();
        if (file.use == FileUse::Track)
            CheckTrack(report, file);
        else
            CheckText(report, file);
        result.files.push_back(std::move(report));
    }
    return result;
}

} // namespace

void FileReport::Say(const QString& line)
{
    lines.append(QStringLiteral("  ") + line);
}

// Counts towards the total, unlike Say and Detail; the Detail lines that explain it follow and are
// indented deeper.
void FileReport::Problem(const QString& line)
{
    lines.append(QStringLiteral("  Problem: ") + line);
    ++problems;
}

void FileReport::Detail(const QString& line)
{
    lines.append(QStringLiteral("    ") + line);
}

int ContentReport::Problems() const
{
    int problems = 0;
    for (const FileReport& file : files)
        problems += file.problems;
    return problems;
}

// One screen can have several files, as a task has its sheet and its key, so one report with a
// problem is enough.
bool ContentReport::HasProblem(const TForm* screen) const
{
    return std::any_of(files.begin(), files.end(),
                       [screen](const FileReport& file) { return file.screen == screen && file.problems > 0; });
}

// The checker lives only for this call; the report's file pointers lead to the static table and
// stay valid.
ContentReport CheckContent(const QDir& commandFolder)
{
    return Checker(commandFolder).Run();
}
