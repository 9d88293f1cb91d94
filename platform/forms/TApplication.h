#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QtFailureWatch;
class TerminationRequest;
class TForm;

// The application object: owns the screens, derives the application title
// from the executable's file name, shows the main window and runs the message
// loop. Every creation handler and click runs inside Guard, so a failure is
// reported through OnException and the program goes on.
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

    // The title rule: the file name without its folder, cut at its first full
    // stop, every letter after the first in lower case.
    static QString TitleFromFileName(const QString& path);

    // Minimising the main window hides every other shown screen, minimised
    // ones included; restoring it shows them all again, none minimised, in
    // the order they were stacked.
    void MainFormStateChanged(bool minimized);
    // Where the window system does not tell how the screens are stacked,
    // they are taken as stacked in the order they were last active.
    void ScreenActivated(TForm* form);
    // Activates the topmost screen that is shown and not minimised, with its
    // focus control as it was: where a screen goes away, the keyboard goes to
    // the screen the learner sees next, whatever the window manager chose.
    // For a short time after, an activation that the window manager gives on
    // its own to a screen lying below it is turned back to it: a window
    // manager's focus fallback can come after the program's activation.
    void ActivateTopmostScreen();
    // Ends that hold: the program shows a screen of its own accord.
    void EndHandover();

private:
    void AddForm(std::unique_ptr<TForm> form);
    std::vector<TForm*> ScreensTopFirst() const;
    bool LiesAbove(const TForm* upper, const TForm* lower) const;
    // Shows the screen and holds the keyboard there against a fallback.
    void HandOver(TForm* form);
    void Start(TForm* form);
    // Prepares the first show of the screen at next and, one by one, of those after it.
    void PrepareFirstShows(size_t next);

    QString title;
    std::unique_ptr<QtFailureWatch> qtFailures;
    QApplication qt;
    std::unique_ptr<TerminationRequest> terminationRequest;
    std::vector<std::unique_ptr<TForm>> forms;
    // Every screen, the last active first.
    std::vector<TForm*> activations;
    std::vector<TForm*> hiddenWithMainForm;
    // The screen the keyboard was last handed to, while the handover holds.
    QPointer<TForm> handedTo;
    bool ending = false;
    QDeadlineTimer handoverHeld;
};

extern TApplication* Application;
