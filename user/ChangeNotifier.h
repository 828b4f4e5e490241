#pragma once

#include <functional>
#include <vector>

/// Tells the views what changed of the runner's data. Its owners change the data and say
/// what changed; views register for the changes they show and are told of them.
class ChangeNotifier
{
public:
    /// What changed, as bits of the value handed to the observers.
    enum Change : unsigned
    {
        RaceSettingsChanged = 1, ///< distance, level or race date of the user
        PacesChanged = 2,        ///< a zone pace
        PlanChanged = 4,         ///< the plan was built again: its trainings or days may differ
        CalculatorChanged = 8,
        LogChanged = 16, ///< an entry of the training log was written, changed or removed
        DayChosen = 32,  ///< another day (or training of a day) was chosen to be shown
        PulseChanged = 64,       ///< the threshold pulse
        UnitChanged = 128,       ///< kilometres or miles
        PlanChangesChanged = 256, ///< a change of the plan was applied or taken back
        UserChanged = 512,        ///< another user is current, or the users were read
        /// What the settings pane holds: any of the user's race settings.
        SettingsChanged = RaceSettingsChanged | PulseChanged | UnitChanged
    };
    using Observer = std::function<void(unsigned changes)>;

    ChangeNotifier() = default;
    ChangeNotifier(const ChangeNotifier&) = delete;
    ChangeNotifier& operator=(const ChangeNotifier&) = delete;

    /// An observer's registration: it ends when the handle goes, so a pane that holds it as
    /// a member is never told of a change after it is gone.
    class Subscription
    {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

    private:
        friend class ChangeNotifier;
        Subscription(ChangeNotifier* owner, int registration) : notifier(owner), id(registration)
        {
        }
        ChangeNotifier* notifier = nullptr;
        int id = 0;
    };

    /// Registers an observer that is told of the changes among `interest` only.
    [[nodiscard]] Subscription Subscribe(unsigned interest, const Observer& observer);
    /// Tells the observers interested in any of `changes`.
    void Notify(unsigned changes);

private:
    struct Registration
    {
        int id;
        unsigned interest;
        Observer observer;
    };
    void RemoveObserver(int id);

    std::vector<Registration> observers;
    int nextObserverId = 1;
};
