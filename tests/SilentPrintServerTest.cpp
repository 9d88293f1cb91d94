// Printing the layout sheet while the print server hangs: CUPS_SERVER names
// a socket that takes every connection and never replies. The variable is set
// before anything asks the print system, which keeps the server it first
// finds for each thread.
#include "TestSupport.h"

#include "TApplication.h"
#include "TEdit.h"
#include "TPrintDialog.h"
#include "UT1.h"
#include "UnLay.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A print server that takes connections and never replies. A program that
// waits for it on its user-interface thread would be held for minutes, where
// no watchdog of that thread can end the test, so the server hangs up by
// itself once the bound has passed since its first connection: the program
// goes on, and the test fails on what did not happen in time.
class SilentPrintServer
{
public:
    explicit SilentPrintServer(const QString& path)
        : listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        listening = bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
            && listen(listener, 16) == 0 && pipe2(stop, O_CLOEXEC) == 0;
        if (listening)
            serving = std::thread([this] { Serve(); });
    }
    ~SilentPrintServer()
    {
        if (serving.joinable()) {
            const char byte = 0;
            [[maybe_unused]] const ssize_t written = write(stop[1], &byte, 1);
            serving.join();
        }
        close(listener);
    }

    bool Listening() const { return listening; }
    int Connections() const { return connections; }

private:
    void Serve()
    {
        std::vector<int> held;
        int wait = -1;
        pollfd events[2] = {{listener, POLLIN, 0}, {stop[0], POLLIN, 0}};
        while (poll(events, 2, wait) > 0 && !(events[1].revents & POLLIN)) {
            const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            held.push_back(connection);
            ++connections;
            wait = EventBoundMs;
        }
        for (int connection : held)
            close(connection);
        close(stop[0]);
        close(stop[1]);
        shutdown(listener, SHUT_RDWR);
    }

    int listener;
    int stop[2] = {-1, -1};
    bool listening = false;
    std::atomic<int> connections = 0;
    std::thread serving;
};

const QString PdfFile = QStringLiteral("Print to File (PDF)");

// What the print dialog offered when it showed, and the boxes shown before it.
struct DialogSeen
{
    QStringList printers;
    QStringList boxesBefore;
};

// Clicks "Print" on the layout sheet and answers the dialog, printing to the
// PDF file when pdf is given, cancelling otherwise.
DialogSeen PrintSheet(const QString& pdf)
{
    DialogSeen seen;
    const ModalAnswer answer([&](QDialog* dialog) {
        seen.boxesBefore = RecordedBoxes();
        if (const auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"))) {
            for (int i = 0; i < printers->count(); ++i)
                seen.printers.append(printers->itemText(i));
        }
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (pdf.isEmpty() || !file) {
            dialog->reject();
            return;
        }
        file->setText(pdf);
        dialog->accept();
    });
    const Watchdog watchdog("the print dialog did not open");
    FormLay->BitBtn1->click();
    return seen;
}

} // namespace

class SilentPrintServerTest : public QObject
{
    Q_OBJECT

public:
    SilentPrintServerTest();

private slots:
    void initTestCase();
    void theDialogOffersThePdfFileAndTheServerIsNamed();

private:
    QTemporaryDir folder;
    const QString socketPath = folder.filePath(QStringLiteral("cups.sock"));
    SilentPrintServer server{socketPath};
};

SilentPrintServerTest::SilentPrintServerTest()
{
    qputenv("CUPS_SERVER", QFile::encodeName(socketPath));
}

void SilentPrintServerTest::initTestCase()
{
    QVERIFY(folder.isValid());
    QVERIFY(server.Listening());
    QVERIFY(CopyFolder(SourcePath("content"), folder.filePath(QStringLiteral("content"))));
    const QStringList boxes = CreateScreensIn(folder.filePath(QStringLiteral("content")));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
}

// Print: while the server is asked, the learner types into an answer field of
// another screen; the box names the server, then the dialog offers the PDF
// file alone, which prints. Print again while that question is still on its
// way: the same, and the server is not asked again.
void SilentPrintServerTest::theDialogOffersThePdfFileAndTheServerIsNamed()
{
    const QString silent = Application->Title()
        + QStringLiteral("|The print server \"%1\" does not answer, so the sheet can be printed to a PDF file "
                         "only.")
              .arg(socketPath);
    QVERIFY(Activate(FT1));
    QVERIFY(Activate(FormLay));
    bool typedWhileAsking = false;
    QTimer::singleShot(0, [&typedWhileAsking] {
        QTest::keyClicks(FT1->Edit1, QStringLiteral("senate"));
        typedWhileAsking = !QApplication::activeModalWidget() && FT1->Edit1->text() == QStringLiteral("senate");
    });
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    const DialogSeen first = PrintSheet(pdf);
    QVERIFY(typedWhileAsking);
    QCOMPARE(first.boxesBefore, QStringList{silent});
    QCOMPARE(first.printers, QStringList{PdfFile});
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.read(5) == "%PDF-");

    const int asked = server.Connections();
    QVERIFY(asked > 0);
    RecordedBoxes().clear();
    const DialogSeen second = PrintSheet({});
    QCOMPARE(second.boxesBefore, QStringList{silent});
    QCOMPARE(second.printers, QStringList{PdfFile});
    QCOMPARE(server.Connections(), asked);
}

CAPITOL_TEST_MAIN(SilentPrintServerTest)
#include "SilentPrintServerTest.moc"
