#include "TApplication.h"
#include "EOutOfMemory.h"
#include "FirstFrameHook.h"
#include "TForm.h"

#include <QIcon>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : title(TitleFromFileName(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString()))
    , qtFailures(title)
    , qt(argc, argv)
{
    qtFailures.Started();
    Application = this;
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
}

TApplication::~TApplication()
{
    // Screens go in the reverse of their creation, before the Qt application.
    while (!forms.empty())
        forms.pop_back();
    Application = nullptr;
}

void TApplication::Initialize() {}

QString TApplication::TitleFromFileName(const QString& path)
{
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    name = name.left(name.indexOf(QLatin1Char('.')));
    return name.left(1) + name.mid(1).toLower();
}

void TApplication::AddForm(std::unique_ptr<TForm> form)
{
    forms.push_back(std::move(form));
    forms.back()->ConnectHandlers();
}

void TApplication::Start(TForm* form)
{
    Guard([form] { form->ThrowBuildFailure(); });
    form->RunCreateHandler();
}

void TApplication::Guard(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::bad_alloc&) {
        if (OnException)
            OnException(EOutOfMemory());
    } catch (const std::exception& error) {
        if (OnException)
            OnException(error);
    }
}

// Once the main window has drawn its first frame, the other screens' pictures
// are decoded on workers and the screens made ready for their first show, one
// per pass of the event loop, so that input waits for no more than one.
int TApplication::Run()
{
    TForm* main = MainForm();
    if (!main)
        return QApplication::exec();
    const FirstFrameHook afterFirstFrame(main, [this] {
        for (const auto& form : forms)
            TForm::DecodePicturesAhead(form->UnitName());
        PrepareFirstShows(1);
    });
    main->Show();
    return QApplication::exec();
}

void TApplication::PrepareFirstShows(size_t next)
{
    if (next >= forms.size())
        return;
    forms[next]->PrepareFirstShow();
    QMetaObject::invokeMethod(
        &qt, [this, next] { PrepareFirstShows(next + 1); }, Qt::QueuedConnection);
}

void TApplication::Terminate()
{
    QApplication::quit();
}

// Minimising the main window takes every shown screen with it; restoring it
// brings them back.
void TApplication::MainFormStateChanged(bool minimized)
{
    if (minimized) {
        for (const auto& form : forms) {
            if (form.get() != MainForm() && form->isVisible()) {
                form->hide();
                hiddenWithMainForm.push_back(form.get());
            }
        }
        return;
    }
    for (TForm* form : hiddenWithMainForm)
        form->show();
    hiddenWithMainForm.clear();
}
