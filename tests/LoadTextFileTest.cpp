// LoadTextFile on real files: the line rules, the character sets, and the
// error box each failure to open shows.
#include "TestSupport.h"

#include "CodePages.h"
#include "FormLayout.h"
#include "LoadTextFile.h"
#include "TApplication.h"
#include "TMemo.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer's allocation hooks (its allocator_interface.h, which GCC does not install).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, std::size_t),
                                              void (*released)(const volatile void*));
// The release hook is given an address without a size, so it asks here how many bytes are going
// away.
std::size_t __sanitizer_get_allocated_size(const volatile void* memory);
}
#endif

namespace {

// Large allocations can be made to fail: how many more succeed; below zero, all do.
constexpr std::size_t Large = 1 << 20;
// Set to 1, it lets one large allocation through and drops to 0; the next one throws and leaves it
// at -1, after which large allocations succeed again. So one setting causes a single failure, and
// the code that reports the error can allocate normally. Atomic because threads other than the
// test's may allocate.
std::atomic<long> largeAllocationsLeft{-1};

// Serves both forms of operator new below. Storage that a library takes straight from malloc does
// not pass through here and cannot be made to fail.
void* Allocate(std::size_t size)
{
    // The size is tested first, so small allocations never use up the count.
    if (size >= Large && largeAllocationsLeft >= 0 && largeAllocationsLeft-- == 0)
        throw std::bad_alloc();
    // malloc(0) may return null, which would look like exhausted memory, so a request for zero
    // bytes asks for one.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

#ifdef __SANITIZE_ADDRESS__
// Every allocation, Qt's included, is seen through the sanitizer's hooks.
std::atomic<long long> liveBytes{0};
// The highest value liveBytes has reached since the test last reset it.
std::atomic<long long> peakBytes{0};

// Runs inside the allocator, so it touches nothing but the two atomics; allocating here would call
// the hook again.
void CountAllocation(const volatile void*, std::size_t size)
{
    const long long live = liveBytes += static_cast<long long>(size);
    // Raises the peak without a lock. When another thread changes it first, the failed exchange
    // reloads peak, and the loop ends as soon as the recorded value is at least live.
    for (long long peak = peakBytes; live > peak && !peakBytes.compare_exchange_weak(peak, live);) { }
}

// Blocks allocated before the hooks were installed are subtracted here without ever having been
// added, so liveBytes means something only as a difference from a starting value.
void CountRelease(const volatile void* memory)
{
    liveBytes -= static_cast<long long>(__sanitizer_get_allocated_size(memory));
}
#endif

} // namespace

// Replaces the global operator for the whole program, so the code under test gets its memory here
// too. The matching deletes must use free, because the memory comes from malloc.
void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
// The sized forms ignore the size, since free needs the address alone.
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

// The tests run inside one temporary folder that is made current, so the relative paths with
// backslashes resolve there. initTestCase prepares the files that cannot be read normally (locked
// ones, a FIFO, a socket) and keeps their descriptors open, because the failure table depends on
// the locks lasting for the whole run. The other tests write the files they load themselves.
class LoadTextFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void linesFollowTheLineRules_data();
    void linesFollowTheLineRules();
    void aTextStaysWholeAndCostsItsSize_data();
    void aTextStaysWholeAndCostsItsSize();
    void linesAcrossStorageBlocksStayWhole_data();
    void linesAcrossStorageBlocksStayWhole();
    void aFailedAllocationKeepsWhatWasLoaded();
    void bytesShowInTheBoxCharacterSet_data();
    void bytesShowInTheBoxCharacterSet();
    void systemCodePageComesFromTheLocale_data();
    void systemCodePageComesFromTheLocale();
    void failuresShowTheirErrorBox_data();
    void failuresShowTheirErrorBox();
    void tooManyOpenFilesShowsItsErrorBox();
    void aFileReadBySomeoneElseIsRead();

private:
    // A text box with the given character set that shows designed text.
    std::unique_ptr<TMemo> MakeBox(const QString& charset = QStringLiteral("DEFAULT_CHARSET"));
    // What the error boxes showed while loading path into a box.
    QStringList BoxesForLoading(const QString& path);
    // Opens an existing file and leaves it open until cleanupTestCase, so that a lock taken on the
    // descriptor stays in force.
    int OpenForWriting(const QString& name);

    QTemporaryDir folder;
    // The folder to return to, so that the temporary one is no longer current when it is deleted.
    QString startFolder;
    // Closing a descriptor gives up its lock, so these stay open until the last test has run.
    std::vector<int> heldFiles;
};

void LoadTextFileTest::initTestCase()
{
    QVERIFY(folder.isValid());
    startFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    QVERIFY(QDir().mkpath("texty/UoE"));
    QVERIFY(WriteFile("texty/UoE/Task 1.txt", "The task\r\n"));
    QVERIFY(WriteFile("plain.txt", "a file, not a folder\n"));
    // Nobody opens the writing end, so a plain blocking open for reading would wait here forever;
    // the failure table expects an error box instead.
    QCOMPARE(mkfifo("texty/pipe.txt", 0644), 0);

    // A write lock held through another open file, and an exclusive
    // whole-file lock, as an editor writing the file would hold them.
    QVERIFY(WriteFile("texty/locked.txt", "being written\n"));
    const int locked = OpenForWriting("texty/locked.txt");
    // Zeroed fields matter: start 0 with length 0 covers the file to its end whatever its size,
    // and this kind of lock requires a process id of 0.
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // An open-file-description lock belongs to this open file and not to the process. An ordinary
    // fcntl lock would not conflict with the loader, which runs in the same process.
    QCOMPARE(fcntl(locked, F_OFD_SETLK, &lock), 0);
    QVERIFY(WriteFile("texty/flocked.txt", "being written\n"));
    // LOCK_NB makes a lock that cannot be had fail at once instead of hanging the run.
    QCOMPARE(flock(OpenForWriting("texty/flocked.txt"), LOCK_EX | LOCK_NB), 0);

    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(listening >= 0);
    heldFiles.push_back(listening);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(folder.filePath("texty/socket.txt"));
    // sun_path is a fixed array, and the strict comparison leaves room for the terminating zero
    // that qstrcpy writes.
    QVERIFY(socketPath.size() < qsizetype(sizeof address.sun_path));
    qstrcpy(address.sun_path, socketPath.constData());
    // Binding is what creates the socket's entry in the folder; nothing needs to listen on it.
    QCOMPARE(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
}

void LoadTextFileTest::cleanupTestCase()
{
    // Closing these releases both locks.
    for (int file : heldFiles)
        close(file);
    QDir::setCurrent(startFolder);
}

std::unique_ptr<TMemo> LoadTextFileTest::MakeBox(const QString& charset)
{
    auto box = std::make_unique<TMemo>(nullptr);
    // The properties come through the same reader that layouts use. The one line "Memo1" means the
    // box does not start empty, so a test can see that loading clears it.
    box->Load(ReadControlProperties<TMemoProperties>(
        QJsonObject{{"Font", QJsonObject{{"Charset", charset}}}, {"Lines", QJsonArray{"Memo1"}}},
        QStringLiteral("test box")));
    return box;
}

int LoadTextFileTest::OpenForWriting(const QString& name)
{
    // Read and write access, because an fcntl write lock needs a writable descriptor. Without
    // O_CREAT the file has to exist already.
    const int file = open(QFile::encodeName(name).constData(), O_RDWR);
    heldFiles.push_back(file);
    return file;
}

QStringList LoadTextFileTest::BoxesForLoading(const QString& path)
{
    RecordedBoxes().clear();
    auto box = MakeBox();
    // LoadTextFile reports a failure by throwing; Guard catches the exception and turns it into
    // the recorded box.
    Application->Guard([&] { LoadTextFile(box.get(), path); });
    return RecordedBoxes();
}

void LoadTextFileTest::linesFollowTheLineRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QStringList twoLines{"first line", "second line"};
    QTest::newRow("LF") << QByteArray("first line\nsecond line\n") << twoLines;
    QTest::newRow("CR LF") << QByteArray("first line\r\nsecond line\r\n") << twoLines;
    QTest::newRow("last line without a break") << QByteArray("first line\nsecond line") << twoLines;
    QTest::newRow("lone CR joins its sides") << QByteArray("a\rb\r\n") << QStringList{"ab"};
    QTest::newRow("CR at the end of the file") << QByteArray("a\nb\r") << QStringList{"a", "b"};
    // Both CRs are dropped and the LF alone ends the line, so no empty line appears between "a"
    // and "b".
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty line") << QByteArray("a\n\nb") << QStringList{"a", "", "b"};
    // Two breaks give two empty lines, whereas the file of no bytes in the next row gives no line
    // at all.
    QTest::newRow("only line breaks") << QByteArray("\r\n\n") << QStringList{"", ""};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("Ctrl-Z after the last break") << QByteArray("a\nb\n\x1a") << QStringList{"a", "b"};
    // The literal is split because a hex escape takes as many hex digits as follow: "\x1ac" would
    // be read as one number. The "a" in the next row needs the same split.
    QTest::newRow("Ctrl-Z ends the text") << QByteArray("a\nb\x1a"
                                                        "c\nd\n")
                                          << QStringList{"a", "b"};
    QTest::newRow("Ctrl-Z first") << QByteArray("\x1a"
                                                "a\n")
                                  << QStringList{};
    QTest::newRow("spaces and tabs kept") << QByteArray("  a\tb  \n\t\n") << QStringList{"  a\tb  ", "\t"};
    QTest::newRow("UTF-8 byte-order mark as three characters")
        << QByteArray("\xef\xbb\xbftext\n") << QStringList{QString::fromUtf8("\xc3\xaf\xc2\xbb\xc2\xbftext")};
    // Lines that run across the reader's buffer.
    const QByteArray longLine(300000, 'x');
    // With 262143 letters in front, the CR is the last byte of the first 256 KiB and the LF the
    // first byte after it. A buffer of 64 KiB also ends exactly there, after its fourth filling.
    QTest::newRow("CR LF across a buffer's end") << QByteArray(256 * 1024 - 1, 'y') + "\r\n"
            + longLine << QStringList{QString(256 * 1024 - 1, 'y'), QString::fromLatin1(longLine)};
    // The CR sits at offset 300000, and the two halves must come back as one line of 600000
    // characters.
    QTest::newRow("lone CR far into a long line")
        << longLine + "\r" + longLine << QStringList{QString::fromLatin1(longLine + longLine)};
}

void LoadTextFileTest::linesFollowTheLineRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QVERIFY(WriteFile("texty/lines.txt", bytes));
    // A fixed character set keeps the row with bytes above 0x7f independent of the locale the test
    // runs under.
    auto box = MakeBox(QStringLiteral("ANSI_CHARSET"));
    LoadTextFile(box.get(), "texty\\lines.txt");
    QCOMPARE(box->Lines->Count(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE((*box->Lines)[i], lines[i]);
    // Text() ends each line with a line feed, even when the file's last line had no break.
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    QCOMPARE(box->Lines->Text(), text);
}

void LoadTextFileTest::aTextStaysWholeAndCostsItsSize_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<qsizetype>("margin");
    // The limit comes to 12 MiB for a 10 MiB line. Holding the text twice, or once as 16-bit
    // characters, would take at least 20 MiB and fail.
    QTest::newRow("a line of 10 MiB") << qsizetype(10 * 1024 * 1024) << qsizetype(2 * 1024 * 1024);
    // The box itself, the read buffer of 64 KiB and a short text's storage:
    // far below a block of 1 MiB.
    QTest::newRow("a short line") << qsizetype(40) << qsizetype(256 * 1024);
}

// The box holds the file's bytes once: the read buffer, the bytes and the
// index of the lines stay within the file's size and a fixed margin, so a
// short text takes no more than a long one needs beside its own bytes.
void LoadTextFileTest::aTextStaysWholeAndCostsItsSize()
{
#ifndef __SANITIZE_ADDRESS__
    QSKIP("the allocations are counted through AddressSanitizer's hooks");
#else
    QFETCH(qsizetype, length);
    QFETCH(qsizetype, margin);
    QVERIFY(WriteFile("texty/long.txt", QByteArray(length, 'w') + "\r\nend"));
    // The hooks are installed once, for every row; the box is counted from its
    // making, with the line its layout gives it.
    static const int hooked = __sanitizer_install_malloc_and_free_hooks(CountAllocation, CountRelease);
    QCOMPARE(hooked, 1);
    // The counters are global and already include everything else that is alive, so the peak
    // restarts from the present level and is judged by its rise above it.
    const long long before = liveBytes;
    peakBytes = before;
    auto box = MakeBox();
    LoadTextFile(box.get(), "texty\\long.txt");
    // Read before the comparisons, whose own strings are larger than the text being measured.
    const long long peak = peakBytes - before;
    QVERIFY2(peak < length + margin, qPrintable(QString::number(peak)));
    QCOMPARE(box->Lines->Count(), 2);
    QCOMPARE((*box->Lines)[0], QString(length, 'w'));
    QCOMPARE((*box->Lines)[1], QStringLiteral("end"));
#endif
}

void LoadTextFileTest::linesAcrossStorageBlocksStayWhole_data()
{
    QTest::addColumn<QByteArray>("lineBreak");
    QTest::addColumn<QByteArray>("insideLines");
    QTest::newRow("CR LF") << QByteArray("\r\n") << QByteArray();
    QTest::newRow("LF, a lone CR in every line") << QByteArray("\n") << QByteArray("\r");
    QTest::newRow("CR LF, a lone CR in every line") << QByteArray("\r\n") << QByteArray("\r");
}

// A teacher's long text saved on Windows: three megabytes of lines of every
// length up to a few thousand bytes, so that the file's reads and the box's
// storage end inside lines, inside line breaks and between them at many
// places; every line comes back as it was written, a lone CR dropped.
void LoadTextFileTest::linesAcrossStorageBlocksStayWhole()
{
    QFETCH(QByteArray, lineBreak);
    QFETCH(QByteArray, insideLines);
    QByteArray file;
    QStringList lines;
    for (int i = 0; file.size() < 3 * 1024 * 1024; ++i) {
        // The multiplication scatters the lengths over 0 to 3000: i = 1 gives 1917 letters, i = 2
        // gives 833. The number in front makes each line unique, so a lost, repeated or swapped
        // line cannot pass unnoticed.
        const QByteArray line = QByteArray::number(i) + ' ' + QByteArray((i * 7919) % 3001, char('a' + i % 26));
        const qsizetype middle = line.size() / 2;
        // The lone CR goes into the middle of the written line but not into the expected one,
        // since loading should drop it.
        file += line.left(middle) + insideLines + line.mid(middle) + lineBreak;
        lines.append(QString::fromLatin1(line));
    }
    QVERIFY(WriteFile("texty/blocks.txt", file));
    auto box = MakeBox();
    LoadTextFile(box.get(), "texty\\blocks.txt");
    QCOMPARE(box->Lines->Count(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE((*box->Lines)[i], lines[i]);
}

// Memory runs out part-way through a long line: the box keeps the lines and
// the part of the line that fitted, the error box says so, and the next load
// works.
void LoadTextFileTest::aFailedAllocationKeepsWhatWasLoaded()
{
    // Three times the size that counts as large, so storing the line needs more than the one large
    // allocation allowed below.
    const QByteArray line(3 * Large, 'x');
    QVERIFY(WriteFile("texty/large.txt", "first\nsecond\n" + line + "\nlast\n"));
    auto box = MakeBox();
    RecordedBoxes().clear();
    largeAllocationsLeft = 1;
    Application->Guard([&] { LoadTextFile(box.get(), "texty\\large.txt"); });
    // Switches the failures off even if the load did not use up the count, so the checks below can
    // allocate freely.
    largeAllocationsLeft = -1;
    QCOMPARE(RecordedBoxes(), QStringList{"Loadtextfiletest|Out of memory."});
    // The two short lines and the part of the long one; "last" was never reached.
    QCOMPARE(box->Lines->Count(), 3);
    QCOMPARE((*box->Lines)[0], QStringLiteral("first"));
    QCOMPARE((*box->Lines)[1], QStringLiteral("second"));
    const QString part = (*box->Lines)[2];
    QVERIFY(!part.isEmpty() && part.size() < line.size());
    QCOMPARE(part, QString(part.size(), 'x'));

    LoadTextFile(box.get(), "texty\\large.txt");
    // Four lines, not seven: loading again replaces what the failed load had left.
    QCOMPARE(box->Lines->Count(), 4);
    QCOMPARE((*box->Lines)[2].size(), line.size());
}

void LoadTextFileTest::bytesShowInTheBoxCharacterSet_data()
{
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("text");
    // S caron, c caron / e grave, z caron, the euro sign, no-break space, and
    // 0x81, which neither code page defines.
    const QString centralEuropean = QString::fromUtf8("\xc5\xa0\xc4\x8d\xc5\xbe\xe2\x82\xac\xc2\xa0\xc2\x81");
    const QString western = QString::fromUtf8("\xc5\xa0\xc3\xa8\xc5\xbe\xe2\x82\xac\xc2\xa0\xc2\x81");
    // The first two rows set a locale that points to the other code page, which shows that a
    // character set named by the box wins. The last two name none, so the locale decides.
    QTest::newRow("Central European") << "EASTEUROPE_CHARSET" << QByteArray("C") << centralEuropean;
    QTest::newRow("Western") << "ANSI_CHARSET" << QByteArray("cs_CZ.CP1250") << western;
    QTest::newRow("default, Czech system") << "DEFAULT_CHARSET" << QByteArray("cs_CZ.CP1250") << centralEuropean;
    QTest::newRow("default, Western system") << "DEFAULT_CHARSET" << QByteArray("C") << western;
}

void LoadTextFileTest::bytesShowInTheBoxCharacterSet()
{
    QFETCH(QString, charset);
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    const QByteArray savedLocale = qgetenv("LC_ALL");
    qputenv("LC_ALL", locale);
    // Of these bytes only 0xe8 differs between the two code pages: c caron in 1250, e grave in
    // 1252.
    QVERIFY(WriteFile("texty/letters.txt", "Some letters: \x8a\xe8\x9e\x80\xa0\x81\n"));
    auto box = MakeBox(charset);
    LoadTextFile(box.get(), "texty\\letters.txt");
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the changed locale to later tests.
    qputenv("LC_ALL", savedLocale);
    QCOMPARE((*box->Lines)[0], QStringLiteral("Some letters: ") + text);
}

void LoadTextFileTest::systemCodePageComesFromTheLocale_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<int>("codePage");
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << 1252;
    QTest::newRow("POSIX locale") << QByteArray() << QByteArray("C.UTF-8") << 1252;
    // LC_ALL is set but empty here, and LANG still decides: an empty value counts as not set.
    QTest::newRow("code page 1250 named") << QByteArray() << QByteArray("cs_CZ.CP1250") << 1250;
    QTest::newRow("named as a number") << QByteArray() << QByteArray("pl_PL.1250") << 1250;
    // A code page named in the locale outranks the language, since Czech with UTF-8 gives 1250 in
    // the next row. The letters before the number may be lower case.
    QTest::newRow("code page 1252 named") << QByteArray() << QByteArray("cs_CZ.cp1252") << 1252;
    QTest::newRow("Central European language") << QByteArray() << QByteArray("cs_CZ.UTF-8") << 1250;
    QTest::newRow("Western language") << QByteArray() << QByteArray("en_GB.UTF-8") << 1252;
    // Hungarian belongs to code page 1250, so 1252 can only come from the German LC_ALL.
    QTest::newRow("LC_ALL before LANG") << QByteArray("de_DE.UTF-8") << QByteArray("hu_HU.UTF-8") << 1252;
    QTest::newRow("modifier ignored") << QByteArray("sk_SK@euro") << QByteArray() << 1250;
}

void LoadTextFileTest::systemCodePageComesFromTheLocale()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lang);
    QFETCH(int, codePage);
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_CTYPE"), qgetenv("LANG")};
    qputenv("LC_ALL", lcAll);
    // LC_CTYPE ranks between the other two variables, so a value from the surrounding environment
    // could otherwise decide a row.
    qunsetenv("LC_CTYPE");
    qputenv("LANG", lang);
    const CodePage found = SystemAnsiCodePage();
    qputenv("LC_ALL", saved[0]);
    qputenv("LC_CTYPE", saved[1]);
    qputenv("LANG", saved[2]);
    QCOMPARE(int(found), codePage);
}

void LoadTextFileTest::failuresShowTheirErrorBox_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    // The folder exists and only the last name is missing. When an earlier part of the path is
    // missing or is no folder, the message is "Invalid filename." instead.
    QTest::newRow("missing file") << "texty\\UoE\\Task 9.txt"
                                  << "File not found.";
    // Backslashes are accepted as separators, but letter case must match exactly, in file names
    // here and in folder names below.
    QTest::newRow("name differing in case only") << "texty\\UoE\\task 1.txt"
                                                 << "File not found.";
    QTest::newRow("missing folder") << "nowhere\\Task 1.txt"
                                    << "Invalid filename.";
    QTest::newRow("folder differing in case only") << "texty\\uoe\\Task 1.txt"
                                                   << "Invalid filename.";
    QTest::newRow("a file where a folder should be") << "plain.txt\\Task 1.txt"
                                                     << "Invalid filename.";
    QTest::newRow("a folder") << "texty\\UoE"
                              << "File access denied.";
    QTest::newRow("a FIFO") << "texty\\pipe.txt"
                            << "File access denied.";
    QTest::newRow("a socket") << "texty\\socket.txt"
                              << "File access denied.";
    QTest::newRow("a device") << "/dev/null"
                              << "File access denied.";
    // This row and the next rely on the locks that initTestCase took and still holds.
    QTest::newRow("held with a write lock") << "texty\\locked.txt"
                                            << "I/O error 32.";
    QTest::newRow("held with an exclusive lock") << "texty\\flocked.txt"
                                                 << "I/O error 32.";
    // Linux file systems commonly limit one name to 255 bytes, so 300 letters fail as too long and
    // not as missing.
    QTest::newRow("name too long") << QString(300, 'n') << "I/O error 136.";
}

void LoadTextFileTest::failuresShowTheirErrorBox()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QCOMPARE(BoxesForLoading(path), QStringList{Application->Title() + '|' + text});

    // The box was cleared first, and the next attempt fails anew.
    auto box = MakeBox();
    // Called without Guard, so the exception itself reaches the test.
    QVERIFY_THROWS_EXCEPTION(std::exception, LoadTextFile(box.get(), path));
    QCOMPARE(box->Lines->Count(), 0);
    QCOMPARE(box->Lines->Text(), QString());
}

void LoadTextFileTest::tooManyOpenFilesShowsItsErrorBox()
{
    rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lowered = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    lowered.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> filling;
    // Duplicates standard input until no descriptor under the limit is free, which leaves none for
    // the loader's own open.
    for (int file = dup(0); file >= 0; file = dup(0))
        filling.push_back(file);
    const QStringList boxes = BoxesForLoading("texty\\UoE\\Task 1.txt");
    // The descriptors and the limit are put back before the comparison, so a failure here cannot
    // starve the tests that follow.
    for (int file : filling)
        close(file);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &saved), 0);
    QCOMPARE(boxes, QStringList{Application->Title() + "|Too many open files."});
}

// Other readers, even one holding a read lock, do not keep the file from
// being read.
void LoadTextFileTest::aFileReadBySomeoneElseIsRead()
{
    const int reader = open("texty/UoE/Task 1.txt", O_RDONLY);
    QVERIFY(reader >= 0);
    struct flock lock = {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    // Both kinds of lock are taken in their shared form, matching the two exclusive ones that make
    // the loader fail, so neither check may mistake a reader for a writer.
    QCOMPARE(fcntl(reader, F_OFD_SETLK, &lock), 0);
    QCOMPARE(flock(reader, LOCK_SH | LOCK_NB), 0);
    auto box = MakeBox();
    LoadTextFile(box.get(), "texty\\UoE\\Task 1.txt");
    close(reader);
    QCOMPARE(box->Lines->Text(), QStringLiteral("The task\n"));
}

CAPITOL_TEST_MAIN(LoadTextFileTest)
#include "LoadTextFileTest.moc"
