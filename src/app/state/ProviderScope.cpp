/*
 * Builds provider values on first use, records which provider watched which, and takes values down
 * when something they watched changes. element() finds or creates the element of a provider, and
 * ensureBuilt() runs its factory with a fresh Ref that collects the watches, subscriptions and
 * hooks of that one build. A notifier's change goes through stateChanged() to
 * invalidateElements(), which disposes the dependents before it rebuilds any that have listeners.
 * Disposed values wait in m_graveyard for the event loop, since the code that caused the disposal
 * may still be running inside one.
 */
#include "app/state/ProviderScope.h"

#include "app/log/AppLogger.h"
#include "app/state/Notifier.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <algorithm>

namespace zt {

// Owned by the element, held weakly by each Subscription. Ids start at 1, as 0 marks a
// Subscription that holds nothing, and the map's order runs callbacks in the order they were
// added.
struct ListenerList
{
    int nextId = 1;
    std::map<int, std::function<void()>> callbacks;
};

ProviderNotInitialised::ProviderNotInitialised(const char* providerName)
    : std::logic_error(std::string(providerName) +
                       " is not initialised: the root scope must override it")
{
}

// --- Subscription ---------------------------------------------------------------------------

Subscription::Subscription(std::weak_ptr<ListenerList> list, int id)
    : m_list(std::move(list)), m_id(id)
{
}

Subscription::Subscription(Subscription&& other) noexcept
    : m_list(std::move(other.m_list)), m_id(std::exchange(other.m_id, 0))
{
}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        // Ends the listen held so far; overwriting the members first would leave its callback
        // registered with no way to remove it.
        cancel();
        m_list = std::move(other.m_list);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

Subscription::~Subscription()
{
    cancel();
}

void Subscription::cancel()
{
    if (auto list = m_list.lock())
        list->callbacks.erase(m_id);
    m_list.reset();
    m_id = 0;
}

// --- Ref ------------------------------------------------------------------------------------

Ref::Ref(ProviderScope& scope, ProviderElement& owner) : m_scope(scope), m_owner(owner) {}

Ref::~Ref() = default;

ProviderElement& Ref::readElement(const ProviderBase& provider)
{
    return m_scope.element(provider);
}

ProviderElement& Ref::watchElement(const ProviderBase& provider)
{
    ProviderElement& watched = m_scope.element(provider);
    watched.ensureBuilt();
    // One link per pair is enough, however often the same provider is watched. A disposed Ref adds
    // none, since its dispose() has already run and would not remove it.
    if (!m_disposed && &watched != &m_owner &&
        std::find(m_watched.begin(), m_watched.end(), &watched) == m_watched.end()) {
        m_watched.push_back(&watched);
        watched.m_dependents.push_back(&m_owner);
    }
    return watched;
}

void Ref::keep(Subscription subscription)
{
    if (m_disposed)
        return;
    m_subscriptions.push_back(std::move(subscription));
}

void Ref::onDispose(std::function<void()> hook)
{
    if (m_disposed) {
        hook();
        return;
    }
    m_disposeHooks.push_back(std::move(hook));
}

void Ref::dispose()
{
    if (m_disposed)
        return;
    // Set before the hooks run: a hook added by another hook then runs immediately instead of
    // landing in a list that is not run again.
    m_disposed = true;
    const auto hooks = std::move(m_disposeHooks);
    m_disposeHooks.clear();
    for (const auto& hook : hooks)
        hook();
    m_subscriptions.clear();
    for (ProviderElement* watched : m_watched) {
        auto& deps = watched->m_dependents;
        deps.erase(std::remove(deps.begin(), deps.end(), &m_owner), deps.end());
    }
    m_watched.clear();
}

// --- ProviderElement ------------------------------------------------------------------------

ProviderElement::ProviderElement(ProviderScope& scope, const ProviderBase& provider,
                                 ProviderBase::Factory factory)
    : m_scope(scope), m_provider(provider), m_factory(std::move(factory)),
      m_listeners(std::make_shared<ListenerList>())
{
}

ProviderElement::~ProviderElement() = default;

const std::shared_ptr<void>& ProviderElement::value()
{
    ensureBuilt();
    return m_value;
}

NotifierBase* ProviderElement::notifier()
{
    ensureBuilt();
    return m_notifier;
}

Subscription ProviderElement::listen(std::function<void()> callback)
{
    const int id = m_listeners->nextId++;
    m_listeners->callbacks.emplace(id, std::move(callback));
    return Subscription(m_listeners, id);
}

bool ProviderElement::hasListeners() const
{
    return !m_listeners->callbacks.empty();
}

void ProviderElement::ensureBuilt()
{
    if (m_built)
        return;
    // Reached when a factory asks for its own value, directly or through others: A reads B, B
    // reads A, and the second request for A ends here instead of recursing forever.
    if (m_building)
        throw std::logic_error(std::string(m_provider.name()) + " depends on itself");
    m_building = true;
    auto ref = std::make_shared<Ref>(m_scope, *this);
    m_ref = ref;
    BuiltValue built;
    try {
        built = m_factory(*ref);
        if (built.notifier) {
            // Attached first, so the notifier has its Ref while it makes its first state. A change
            // it reports during that step goes nowhere, as m_built is still false.
            built.notifier->attach(this, ref);
            built.notifier->buildInitialState();
        }
    } catch (...) {
        // Undoes the partial build, with its hooks, subscriptions and links, so the next read
        // starts over with a new Ref.
        m_building = false;
        if (built.notifier)
            built.notifier->detach();
        ref->dispose();
        m_ref.reset();
        throw;
    }
    m_value = std::move(built.value);
    m_notifier = built.notifier;
    m_building = false;
    m_built = true;
    // Listeners left with an old value by a failed rebuild hear of this one, even when a plain
    // read brought it about.
    if (std::exchange(m_rebuildFailed, false))
        notifyListeners();
}

void ProviderElement::dispose()
{
    if (!m_built)
        return;
    // Cleared first, so a change the notifier reports while the hooks run is ignored by
    // stateChanged().
    m_built = false;
    std::shared_ptr<Ref> ref = std::move(m_ref);
    ref->dispose();
    if (m_notifier)
        m_notifier->detach();
    m_notifier = nullptr;
    m_scope.bury(std::move(m_value));
    m_value.reset();
}

void ProviderElement::detachNotifier()
{
    if (m_notifier)
        m_notifier->detach();
}

void ProviderElement::notifyListeners()
{
    // Works from a snapshot of ids: with 1, 2 and 3 listed, a callback 1 that cancels 2 and adds 4
    // leaves only 3 to run after it.
    std::vector<int> ids;
    for (const auto& entry : m_listeners->callbacks)
        ids.push_back(entry.first);
    const std::shared_ptr<ListenerList> list = m_listeners;
    for (int id : ids) {
        auto it = list->callbacks.find(id);
        if (it == list->callbacks.end())
            continue;
        // Run from a copy, so a callback may cancel its own subscription without destroying the
        // function being executed.
        const std::function<void()> callback = it->second;
        callback();
    }
}

void ProviderElement::stateChanged()
{
    if (!m_built)
        return;
    // Copied, because each dependent erases itself from m_dependents as it is disposed. This
    // element keeps its own value.
    const std::vector<ProviderElement*> dependents = m_dependents;
    m_scope.invalidateElements(dependents);
    notifyListeners();
}

// --- NotifierBase ---------------------------------------------------------------------------

NotifierBase::~NotifierBase() = default;

void NotifierBase::attach(ProviderElement* element, std::shared_ptr<Ref> ref)
{
    m_element = element;
    m_ref = std::move(ref);
    m_disposed = false;
}

void NotifierBase::detach()
{
    m_element = nullptr;
    m_disposed = true;
}

void NotifierBase::notifyChanged()
{
    if (m_element)
        m_element->stateChanged();
}

// --- ProviderScope --------------------------------------------------------------------------

ProviderScope::ProviderScope(QList<ProviderOverride> overrides)
{
    for (ProviderOverride& o : overrides)
        m_overrides[o.provider] = std::move(o.factory);
}

ProviderScope::~ProviderScope()
{
    // From here on bury() lets values go at once and nothing is rebuilt for listeners. Resetting
    // the context also cancels a pending release, whose lambda points to this scope.
    m_tearingDown = true;
    m_releaseContext.reset();
    // Every notifier learns that it is disposed before any value goes: a value taken down first
    // (a network client ending its requests) runs the steps waiting on it, and a notifier still
    // attached would start new work on what is being destroyed.
    for (ProviderElement* element : m_creationOrder)
        element->detachNotifier();
    // Taken from the back one by one, so an element that a hook creates meanwhile is disposed too.
    while (!m_creationOrder.empty()) {
        ProviderElement* element = m_creationOrder.back();
        m_creationOrder.pop_back();
        element->dispose();
    }
    m_graveyard.clear();
}

ProviderElement& ProviderScope::element(const ProviderBase& provider)
{
    auto it = m_elements.find(&provider);
    if (it != m_elements.end())
        return *it->second;
    auto o = m_overrides.find(&provider);
    ProviderBase::Factory factory = o != m_overrides.end() ? o->second : provider.factory();
    auto created = std::make_unique<ProviderElement>(*this, provider, std::move(factory));
    ProviderElement& ref = *created;
    // The map owns elements through pointers, so the addresses kept in m_creationOrder and in the
    // links stay valid when it grows.
    m_elements.emplace(&provider, std::move(created));
    m_creationOrder.push_back(&ref);
    return ref;
}

bool ProviderScope::isAlive(const ProviderBase& provider) const
{
    auto it = m_elements.find(&provider);
    return it != m_elements.end() && it->second->isBuilt();
}

void ProviderScope::invalidate(const ProviderBase& provider)
{
    auto it = m_elements.find(&provider);
    if (it != m_elements.end())
        invalidateElements({it->second.get()});
}

void ProviderScope::invalidateFamily(const FamilyBase& family)
{
    // Collected first, since a rebuild can create elements and change m_creationOrder during the
    // walk.
    std::vector<ProviderElement*> members;
    for (ProviderElement* element : m_creationOrder) {
        if (element->provider().family() == &family)
            members.push_back(element);
    }
    invalidateElements(members);
}

void ProviderScope::invalidateElements(const std::vector<ProviderElement*>& roots)
{
    std::vector<ProviderElement*> disposed;
    std::function<void(ProviderElement*)> visit = [&](ProviderElement* element) {
        // Also ends repeated visits: if B and C watch A, and C watches B as well, going through B
        // disposes C, and the visit to C from A's list then stops here.
        if (!element->isBuilt())
            return;
        const std::vector<ProviderElement*> dependents = element->m_dependents;
        element->dispose();
        disposed.push_back(element);
        for (ProviderElement* dependent : dependents)
            visit(dependent);
    };
    for (ProviderElement* root : roots) {
        // Invalidating one whose rebuild failed is another try at it.
        if (root->m_rebuildFailed)
            disposed.push_back(root);
        visit(root);
    }

    // Whoever listens sees the rebuilt value at once; the rest rebuild on their next read.
    for (ProviderElement* element : disposed) {
        if (m_tearingDown || element->isBuilt() || !element->hasListeners())
            continue;
        // Cleared so that ensureBuilt() does not notify as well; the call after the rebuild does
        // it once.
        element->m_rebuildFailed = false;
        try {
            element->ensureBuilt();
        } catch (const std::exception& e) {
            appLogger().error(
                QStringLiteral("rebuilding %1 failed: %2")
                    .arg(QLatin1String(element->provider().name()), QString::fromUtf8(e.what())));
            element->m_rebuildFailed = true;
            continue;
        }
        element->notifyListeners();
    }
}

void ProviderScope::bury(std::shared_ptr<void> value)
{
    if (!value || m_tearingDown)
        return;
    m_graveyard.push_back(std::move(value));
    // One timer serves the whole batch. Without an application object no timer is set, and the
    // values wait in m_graveyard.
    if (m_releaseScheduled || !QCoreApplication::instance())
        return;
    if (!m_releaseContext)
        m_releaseContext = std::make_unique<QObject>();
    m_releaseScheduled = true;
    QTimer::singleShot(0, m_releaseContext.get(), [this] { releaseDisposed(); });
}

void ProviderScope::releaseDisposed()
{
    m_releaseScheduled = false;
    // Moved out first: a destructor run by the clear may dispose more providers, whose values then
    // go into the emptied member and get a new timer.
    auto graveyard = std::move(m_graveyard);
    m_graveyard.clear();
    graveyard.clear();
}

} // namespace zt
