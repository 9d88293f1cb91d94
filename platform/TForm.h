#pragma once

#include "TFont.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <vector>

class LayoutReader;

// A screen: a top-level window built from its stored layout (":/layouts/<unit>.json").
// The code generated from the layout binds the screen's control fields and
// handlers by name in its constructor; TApplication::CreateForm then connects
// the handlers the layout names and runs the creation handler.
class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(const QString& unitName);

    // Makes the screen visible, restores it if it is minimised, puts it in
    // front and activates it.
    void Show();

    const QString& UnitName() const { return unitName; }
    const TFont& Font() const { return font; }
    QList<QWidget*> Controls() const { return controls; }
    // The controls in tab order.
    QList<QWidget*> TabOrder() const;

    // Connects every handler the layout names; an unbound name is an error.
    void ConnectHandlers();
    // Runs the creation handler, if the layout names one.
    void RunCreateHandler();

protected:
    template <class Control>
    void Bind(Control*& field, const char* name)
    {
        field = qobject_cast<Control*>(FindControl(name));
        if (!field)
            FailBinding(name);
    }
    void Handler(const char* name, std::function<void()> handler);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ReadLayout();
    void ReadControl(LayoutReader& reader);
    void FitToControls();
    void ChainTabOrder();
    void FocusFirstControl();
    QWidget* FindControl(const char* name) const;
    [[noreturn]] void FailBinding(const char* name) const;

    QString unitName;
    TFont font;
    TColor color = clBtnFace;
    QString createHandler;
    QList<QWidget*> controls;
    QHash<QWidget*, int> tabOrders;
    QHash<QWidget*, QString> clickHandlers;
    QHash<QString, std::function<void()>> handlers;
};
