/*
 * Presents the self-drawn media player as a tool bar whose children are virtual buttons with no
 * widget or QObject behind them. The tool bar asks the player which buttons are shown, makes a
 * button's interface when it is first asked for and keeps its id for as long as the tool bar
 * lives. Each button holds no state of its own: place, enabled state and presses go back to the
 * player, so the answers follow its current state.
 */
#include "PlayerAccessible.h"
#include "TMediaPlayer.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace {

QString ButtonName(TMPBtnType button)
{
    // Indexed by the enum's value, so the order must match TMPBtnType; a new button needs its name
    // at the same position.
    static const char* const names[]
        = {"Play", "Pause", "Stop", "Next", "Back to start", "Step", "Back", "Record", "Eject"};
    return QLatin1String(names[button]);
}

class PlayerButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    PlayerButtonAccessible(TMediaPlayer* player, TMPBtnType button)
        : player(player)
        , button(button)
    {
    }

    // The QPointer turns null when the player is destroyed, which makes a button interface that
    // outlives it report itself invalid. The methods that reach through the player rely on that
    // check having been made.
    bool isValid() const override { return player; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return player->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(player); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? ButtonName(button) : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::Role role() const override { return QAccessible::Button; }

    QRect rect() const override
    {
        // ButtonRect is in the player's coordinates, while assistive technology expects screen
        // coordinates. A button no longer shown has an empty rectangle, so its size here is empty
        // too.
        const QRect place = player->ButtonRect(button);
        return QRect(player->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.disabled = !player->IsButtonEnabled(button);
        state.invisible = !player->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the conversion to void*: with two base classes the action part
        // lies at another address than the object's start, and the caller casts the pointer
        // straight back to the action interface.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& action) override
    {
        // PressButton checks again that the button is shown and enabled, so an action that arrives
        // late does nothing.
        if (action == pressAction())
            player->PressButton(button);
    }

private:
    QPointer<TMediaPlayer> player;
    TMPBtnType button;
};

class PlayerAccessible : public QAccessibleWidget
{
public:
    explicit PlayerAccessible(TMediaPlayer* player)
        : QAccessibleWidget(player, QAccessible::ToolBar, QStringLiteral("Media player"))
    {
    }

    ~PlayerAccessible() override
    {
        // The buttons have no QObject whose destruction would drop them from Qt's accessibility
        // cache, so they are removed and deleted here by id.
        for (const auto& [button, id] : buttons)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(Player()->ShownButtons().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<TMPBtnType> shown = Player()->ShownButtons();
        if (index < 0 || index >= shown.size())
            return nullptr;
        // Looked up by button and not by index, so a button keeps its interface when the set of
        // shown buttons changes and the indexes shift.
        auto known = buttons.find(shown[index]);
        if (known == buttons.end()) {
            auto* face = new PlayerButtonAccessible(Player(), shown[index]);
            known = buttons.emplace(shown[index], QAccessible::registerAccessibleInterface(face)).first;
        }
        return QAccessible::accessibleInterface(known->second);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            // Comparing pointers works because child() returns the same interface for a button
            // each time. The search may create interfaces that were not asked for before.
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }

private:
    TMediaPlayer* Player() const { return static_cast<TMediaPlayer*>(widget()); }

    // Holds ids, not pointers, since Qt's cache owns the registered interfaces; mutable because
    // child() is const yet fills it.
    mutable std::map<TMPBtnType, QAccessible::Id> buttons;
};

} // namespace

QAccessibleInterface* PlayerAccessibleOf(TMediaPlayer* player)
{
    return new PlayerAccessible(player);
}
