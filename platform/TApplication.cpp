#include "TApplication.h"
#include "EOutOfMemory.h"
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

int TApplication::Run()
{
    if (TForm* main = MainForm())
        main->Show();
    return QApplication::exec();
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
