#pragma once

#include "app/state/ProviderRegistry.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace zt {

class NotifierBase;
class ProviderElement;
template <class T> class Provider;
template <class N> class NotifierProvider;
class ProviderScope;
class Ref;

// Reading a provider that exists only as a root override, before the override is in place.
class ProviderNotInitialised : public std::logic_error
{
public:
    explicit ProviderNotInitialised(const char* providerName);
};

// What building a provider yields: the value, and the notifier inside it for notifier providers.
struct BuiltValue
{
    std::shared_ptr<void> value;
    NotifierBase* notifier = nullptr;
};

class FamilyBase
{
public:
    explicit FamilyBase(const char* name, std::optional<SessionScope> session = std::nullopt)
        : m_name(name), m_session(session)
    {
        ProviderRegistry::add({nullptr, this});
    }
    ~FamilyBase() { ProviderRegistry::remove(this); }
    FamilyBase(const FamilyBase&) = delete;
    FamilyBase& operator=(const FamilyBase&) = delete;
    const char* name() const { return m_name; }
    const std::optional<SessionScope>& session() const { return m_session; }

private:
    const char* m_name;
    std::optional<SessionScope> m_session;
};

// A global provider definition. Its identity is its address; its value lives in a scope.
class ProviderBase
{
public:
    using Factory = std::function<BuiltValue(Ref&)>;

    // A member of a family joins the registry through its family, not on its own.
    ProviderBase(const char* name, Factory factory, const FamilyBase* family = nullptr,
                 std::optional<SessionScope> session = std::nullopt)
        : m_name(name), m_factory(std::move(factory)), m_family(family), m_session(session)
    {
        if (!m_family)
            ProviderRegistry::add({this, nullptr});
    }
    ~ProviderBase()
    {
        if (!m_family)
            ProviderRegistry::remove(this);
    }
    ProviderBase(const ProviderBase&) = delete;
    ProviderBase& operator=(const ProviderBase&) = delete;

    const char* name() const { return m_name; }
    const FamilyBase* family() const { return m_family; }
    const Factory& factory() const { return m_factory; }
    const std::optional<SessionScope>& session() const { return m_session; }

private:
    const char* m_name;
    Factory m_factory;
    const FamilyBase* m_family;
    std::optional<SessionScope> m_session;
};

struct ProviderOverride
{
    const ProviderBase* provider;
    ProviderBase::Factory factory;
};

struct ListenerList;

// Ends a listen when cancelled or destroyed; safe to outlive the scope.
class Subscription
{
public:
    Subscription() = default;
    Subscription(std::weak_ptr<ListenerList> list, int id);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void cancel();

private:
    std::weak_ptr<ListenerList> m_list;
    int m_id = 0;
};

// Handed to a provider while it builds: reads and watches other providers, registers dispose hooks.
class Ref
{
public:
    Ref(ProviderScope& scope, ProviderElement& owner);
    ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    ProviderScope& scope() const { return m_scope; }
    bool isDisposed() const { return m_disposed; }

    // Typed forms, defined in Provider.h. A watched provider rebuilds this one when it changes.
    template <class T> T& read(const Provider<T>& provider);
    template <class T> T& watch(const Provider<T>& provider);
    template <class N> const typename N::State& read(const NotifierProvider<N>& provider);
    template <class N> const typename N::State& watch(const NotifierProvider<N>& provider);
    template <class N> N& notifier(const NotifierProvider<N>& provider);

    ProviderElement& readElement(const ProviderBase& provider);
    ProviderElement& watchElement(const ProviderBase& provider);
    void keep(Subscription subscription);

    // Runs once, when this build of the provider is disposed.
    void onDispose(std::function<void()> hook);

private:
    friend class ProviderElement;
    void dispose();

    ProviderScope& m_scope;
    ProviderElement& m_owner;
    std::vector<std::function<void()>> m_disposeHooks;
    std::vector<ProviderElement*> m_watched;
    std::vector<Subscription> m_subscriptions;
    bool m_disposed = false;
};

// The state of one provider inside one scope.
class ProviderElement
{
public:
    ProviderElement(ProviderScope& scope, const ProviderBase& provider,
                    ProviderBase::Factory factory);
    ~ProviderElement();

    const ProviderBase& provider() const { return m_provider; }
    bool isBuilt() const { return m_built; }
    const std::shared_ptr<void>& value();
    NotifierBase* notifier();

    Subscription listen(std::function<void()> callback);
    bool hasListeners() const;

private:
    friend class ProviderScope;
    friend class Ref;
    friend class NotifierBase;

    void ensureBuilt();
    void dispose();
    // Tells the notifier it is disposed, and keeps its value for dispose() to release.
    void detachNotifier();
    void notifyListeners();
    void stateChanged();

    ProviderScope& m_scope;
    const ProviderBase& m_provider;
    ProviderBase::Factory m_factory;
    std::shared_ptr<void> m_value;
    NotifierBase* m_notifier = nullptr;
    std::shared_ptr<Ref> m_ref;
    std::shared_ptr<ListenerList> m_listeners;
    std::vector<ProviderElement*> m_dependents;
    bool m_built = false;
    bool m_building = false;
    // A rebuild for listeners threw: they still hold the last value and wait for the next one.
    bool m_rebuildFailed = false;
};

// The one root scope of the console. Providers are created lazily on first read and live until
// the scope ends or something invalidates them; an invalidated provider rebuilds from its first
// state on its next read.
class ProviderScope
{
public:
    explicit ProviderScope(QList<ProviderOverride> overrides = {});
    ProviderScope(const ProviderScope&) = delete;
    ProviderScope& operator=(const ProviderScope&) = delete;
    ~ProviderScope();

    // Typed forms, defined in Provider.h.
    template <class T> T& read(const Provider<T>& provider);
    template <class N> const typename N::State& read(const NotifierProvider<N>& provider);
    template <class N> N& notifier(const NotifierProvider<N>& provider);
    // Called with the new value after each rebuild.
    template <class T>
    Subscription listen(const Provider<T>& provider,
                        std::type_identity_t<std::function<void(T&)>> onChange);
    // Called with the previous and the new state after each change.
    template <class N>
    Subscription
    listen(const NotifierProvider<N>& provider,
           std::function<void(const typename N::State&, const typename N::State&)> onChange);

    ProviderElement& element(const ProviderBase& provider);
    bool isAlive(const ProviderBase& provider) const;

    // A listened provider is rebuilt at once. When that throws, the failure is logged and its
    // listeners keep the last value; the next invalidation or read tries again, and the
    // listeners hear the value it builds.
    void invalidate(const ProviderBase& provider);
    void invalidateFamily(const FamilyBase& family);

    // Values of disposed providers are released here, after the call that disposed them has
    // returned, so a notifier may trigger its own invalidation safely.
    void releaseDisposed();

private:
    friend class ProviderElement;
    void invalidateElements(const std::vector<ProviderElement*>& roots);
    void bury(std::shared_ptr<void> value);

    std::map<const ProviderBase*, ProviderBase::Factory> m_overrides;
    std::unordered_map<const ProviderBase*, std::unique_ptr<ProviderElement>> m_elements;
    std::vector<ProviderElement*> m_creationOrder;
    std::vector<std::shared_ptr<void>> m_graveyard;
    std::unique_ptr<QObject> m_releaseContext;
    bool m_releaseScheduled = false;
    bool m_tearingDown = false;
};

} // namespace zt
