/*
 * Keeps a list of callbacks with interest masks and calls those whose mask shares a bit with the
 * reported change. Subscribing returns a move-only handle whose destructor removes the entry by
 * id. The handle holds a plain pointer, so the notifier must outlive it.
 */
#include "user/ChangeNotifier.h"

#include <algorithm>

ChangeNotifier::Subscription::Subscription(Subscription&& other) noexcept
    : notifier(other.notifier), id(other.id)
{
    // Emptied so that the destructor of the moved-from handle does not end the registration taken
    // over here.
    other.notifier = nullptr;
}

ChangeNotifier::Subscription& ChangeNotifier::Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other)
    {
        // The registration held so far ends first; once its id is overwritten, nothing could
        // remove it.
        if (notifier)
            notifier->RemoveObserver(id);
        notifier = other.notifier;
        id = other.id;
        other.notifier = nullptr;
    }
    return *this;
}

ChangeNotifier::Subscription::~Subscription()
{
    if (notifier)
        notifier->RemoveObserver(id);
}

ChangeNotifier::Subscription ChangeNotifier::Subscribe(unsigned interest, const Observer& observer)
{
    observers.push_back({nextObserverId, interest, observer});
    return Subscription(this, nextObserverId++);
}

void ChangeNotifier::RemoveObserver(int id)
{
    for (auto it = observers.begin(); it != observers.end(); ++it)
        if (it->id == id)
        {
            observers.erase(it);
            return;
        }
}

void ChangeNotifier::Notify(unsigned changes)
{
    // A copy: an observer may register or remove observers while it is told; one removed
    // meanwhile (its pane closed) is not told any more.
    const auto toldNow = observers;
    for (const Registration& registration : toldNow)
    {
        // An interest of 5 passes for changes 4 (5 & 4 = 4) but not for 2.
        if ((registration.interest & changes) == 0)
            continue;
        const bool stillRegistered =
            std::any_of(observers.begin(), observers.end(),
                        [&](const Registration& r) { return r.id == registration.id; });
        if (stillRegistered)
            registration.observer(changes);
    }
}
