#pragma once

#include "FormLayout.h"

#include <QHash>
#include <QWidget>

#include <exception>
#include <functional>

class QAbstractButton;
class QKeyEvent;

// A screen: a top-level window built from its stored layout (":/layouts/<unit>.json").
// The code generated from the layout binds the screen's control fields by
// name and connects the handlers the layout names in its constructor;
// TApplication::CreateForm then runs the creation handler.
//
// A screen exists whatever happens while it is built: a failure ends the
// reading of its layout and is kept for ThrowBuildFailure, and a control the
// layout did not get to is bound to a hidden stand-in of its class.
class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(const QString& unitName);

    // Makes the screen's native window and paints it once off the screen, so
    // that its first show has only to map it and draw what is ready. Nothing
    // of it is seen.
    void PrepareFirstShow();

    // Makes the screen visible, restores it if it is minimised, puts it in
    // front and activates it. Shown for the first time, it opens at its
    // designed place, moved inside the work area of its monitor where it
    // would reach outside it; later it comes back where it was left.
    void Show();

    const QString& UnitName() const { return unitName; }
    // Where the layout places the screen's frame.
    QPoint DesignedPlace() const { return designedPlace; }
    const TFont& Font() const { return font; }
    QList<QWidget*> Controls() const { return controls; }
    // The controls in tab order.
    QList<QWidget*> TabOrder() const;

    // Whether a window fitted to its controls must come out at its designed
    // client size. Off, a difference (text measured in other fonts than the
    // design's) only goes to the log and the window keeps its designed size;
    // on, as the tests run, it is a layout error.
    static void RequireDesignedSize(bool required);

    // Raises the failure that ended the building of the screen, if any.
    void ThrowBuildFailure() const;
    // Runs the creation handler, if the layout names one.
    void RunCreateHandler();

protected:
    // A screen built from the given layout instead of its stored one.
    TForm(const QString& unitName, const QByteArray& layout);

    template <class Control> void Bind(Control*& field, const char* name)
    {
        field = qobject_cast<Control*>(FindControl(name));
        if (!field) {
            field = new Control(this);
            field->hide();
            MissedControl(name);
        }
    }
    // The handlers the layout names: the creation handler, and a button's
    // click, which runs guarded.
    void OnCreate(std::function<void()> handler);
    void OnClick(QAbstractButton* button, std::function<void()> handler);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The keys that no control of the screen used, and those of its picture
    // buttons.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build(const std::function<QByteArray()>& layout);
    static QByteArray StoredLayout(const QString& unitName);
    void BuildFrom(const FormLayout& layout);
    void FitToControls();
    void ChainTabOrder();
    void FocusFirstControl();
    bool ScrollByKey(const QKeyEvent& key, bool arrowsFree);
    void PlaceInsideWorkArea(const QMargins& frame);
    QWidget* FindControl(const char* name) const;
    void MissedControl(const char* name);

    QString unitName;
    QPoint designedPlace;
    QPoint placedAt;
    bool placed = false;
    // The main screen, placed before any screen had a frame of the window
    // manager's.
    bool awaitingFrame = false;
    std::exception_ptr buildFailure;
    TFont font;
    std::function<void()> createHandler;
    QList<QWidget*> controls;
    QHash<QWidget*, int> tabOrders;
};
