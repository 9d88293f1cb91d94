#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QtFailureWatch;
class ScreenStack;
class TerminationRequest;
class TForm;

// The application object: owns the screens and the rules they stand on the
// desktop by, derives the application title from the executable's file name,
// shows the main window and runs the message loop. Every creation handler and
// click runs inside Guard, so a failure is reported through OnException and
// the program goes on.
class TApplication
{
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    void Initialize();

    // Makes the screen, sets its global reference, builds it hidden from its
    // stored layout, then runs its creation handler. The first screen made
    // becomes the main window.
    template <class Form> void CreateForm(Form*& reference)
    {
        Guard([&] {
            auto form = std::make_unique<Form>();
            reference = form.get();
            AddForm(std::move(form));
        });
        if (reference)
            Start(reference);
    }

    // Shows the main window and runs the message loop; returns the exit code.
    int Run();
    // Ends the message loop; where it has not started yet, Run returns at once.
    void Terminate();

    const QString& Title() const { return title; }
    TForm* MainForm() const { return forms.empty() ? nullptr : forms.front().get(); }
    const std::vector<std::unique_ptr<TForm>>& Forms() const { return forms; }

    // Runs work; an exception leaving it goes to OnException and is discarded.
    // A failed allocation goes there as EOutOfMemory.
    void Guard(const std::function<void()>& work);
    std::function<void(const std::exception&)> OnException;

    // The title rule: the file name without its folder (up to the last slash
    // or backslash), cut at its first full stop, every letter after the first
    // in lower case.
    static QString TitleFromFileName(const QString& path);

private:
    void AddForm(std::unique_ptr<TForm> form);
    void Start(TForm* form);

    QString title;
    std::unique_ptr<QtFailureWatch> qtFailures;
    QApplication qt;
    std::unique_ptr<TerminationRequest> terminationRequest;
    std::unique_ptr<ScreenStack> screens;
    std::vector<std::unique_ptr<TForm>> forms;
    bool ending = false;
};

extern TApplication* Application;
