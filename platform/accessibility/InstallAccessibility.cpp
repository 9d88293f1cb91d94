#include "InstallAccessibility.h"
#include "FormAccessible.h"
#include "MemoAccessible.h"
#include "PictureAccessible.h"
#include "PlayerAccessible.h"
#include "TForm.h"
#include "TImage.h"
#include "TMediaPlayer.h"
#include "TMemo.h"

#include <QAccessible>

namespace {

// Qt asks every factory for each object it makes an interface of; this one
// answers for the objects of Control with the interface that Make gives.
template <class Control, QAccessibleInterface* (*Make)(Control*)>
QAccessibleInterface* InterfaceOf(const QString&, QObject* object)
{
    auto* control = qobject_cast<Control*>(object);
    return control ? Make(control) : nullptr;
}

} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(InterfaceOf<TForm, FormAccessibleOf>);
    QAccessible::installFactory(InterfaceOf<TImage, PictureAccessibleOf>);
    QAccessible::installFactory(InterfaceOf<TMemo, MemoAccessibleOf>);
    QAccessible::installFactory(InterfaceOf<TMediaPlayer, PlayerAccessibleOf>);
}
