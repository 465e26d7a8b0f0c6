/*
 * Gives typed access to values that are stored without their type. Each provider wraps its create
 * function into a factory that returns the value as a void pointer, with a second pointer beside
 * it if the value is a notifier. The templates of Ref and ProviderScope further down fetch the
 * element of a provider and cast back to the type named in the provider's template argument, so
 * that argument is what keeps the casts right. Families make one provider per argument and keep
 * it, so equal arguments lead to the same provider object.
 */
#pragma once

#include "app/state/Notifier.h"
#include "app/state/ProviderScope.h"

#include <QtCore/QHashFunctions>

#include <unordered_map>

namespace zt {

// A plain provider: its value is built by the create function and shared by pointer.
template <class T> class Provider : public ProviderBase
{
public:
    using Create = std::function<std::shared_ptr<T>(Ref&)>;

    Provider(const char* name, Create create, const FamilyBase* family = nullptr)
        : ProviderBase(name, wrap(std::move(create)), family)
    {
    }
    // A provider of one signed-in session (see SessionScope).
    Provider(const char* name, SessionScope session, Create create)
        : ProviderBase(name, wrap(std::move(create)), nullptr, session)
    {
    }

    // Every build hands out this same object, so whatever state it holds carries over from one
    // build to the next.
    ProviderOverride overrideWithValue(std::shared_ptr<T> value) const
    {
        return {this, wrap([value](Ref&) { return value; })};
    }
    ProviderOverride overrideWith(Create create) const { return {this, wrap(std::move(create))}; }

private:
    static Factory wrap(Create create)
    {
        // The shared pointer to void still destroys the object as a T. The null beside it says
        // that the value is no notifier. The create function must not return null, since valueOf()
        // dereferences the result.
        return [create = std::move(create)](Ref& ref) {
            return BuiltValue{std::static_pointer_cast<void>(create(ref)), nullptr};
        };
    }
};

// A provider whose value is a notifier of type N, created without arguments.
template <class N> class NotifierProvider : public ProviderBase
{
public:
    using State = typename N::State;
    using Make = std::function<std::shared_ptr<N>()>;

    // The default needs an N that can be made without arguments; NotifierFamily passes its own
    // make for an N that takes one.
    explicit NotifierProvider(
        const char* name, const FamilyBase* family = nullptr,
        Make make = [] { return std::make_shared<N>(); })
        : ProviderBase(name, wrap(std::move(make)), family)
    {
    }
    // A notifier of one signed-in session (see SessionScope).
    NotifierProvider(const char* name, SessionScope session)
        : ProviderBase(name, wrap([] { return std::make_shared<N>(); }), nullptr, session)
    {
    }

    // Puts another notifier (a fake, say) in place of N in one scope.
    ProviderOverride overrideWith(Make make) const { return {this, wrap(std::move(make))}; }

private:
    static Factory wrap(Make make)
    {
        return [make = std::move(make)](Ref&) {
            std::shared_ptr<N> notifier = make();
            // Taken while the type is still known: the base may lie at another address than the N
            // itself, and a cast from the void pointer could not allow for that.
            NotifierBase* base = notifier.get();
            return BuiltValue{std::static_pointer_cast<void>(notifier), base};
        };
    }
};

// Lets std::unordered_map hash with qHash(), so the argument type of a family needs qHash() and
// operator==, but no std::hash.
struct QtHasher
{
    template <class K> size_t operator()(const K& key) const { return qHash(key, size_t(0)); }
};

// One provider per argument, made on first use; invalidateFamily() resets them all.
template <class T, class Arg> class ProviderFamily : public FamilyBase
{
public:
    using Create = std::function<std::shared_ptr<T>(Ref&, const Arg&)>;

    ProviderFamily(const char* name, Create create) : FamilyBase(name), m_create(std::move(create))
    {
    }
    // Every member belongs to the signed-in session (see SessionScope).
    ProviderFamily(const char* name, SessionScope session, Create create)
        : FamilyBase(name, session), m_create(std::move(create))
    {
    }

    // The reference stays good as long as the family does: members are not erased, and a growing
    // map moves the owning pointers, not the providers they point to.
    const Provider<T>& operator()(const Arg& arg) const
    {
        auto it = m_members.find(arg);
        if (it == m_members.end()) {
            // The argument is copied into the lambda, because the value may be built long after
            // the caller's own argument is gone.
            auto member = std::make_unique<Provider<T>>(
                name(), [create = m_create, arg](Ref& ref) { return create(ref, arg); }, this);
            it = m_members.emplace(arg, std::move(member)).first;
        }
        return *it->second;
    }

private:
    Create m_create;
    mutable std::unordered_map<Arg, std::unique_ptr<Provider<T>>, QtHasher> m_members;
};

// One notifier per argument: N is constructed from the argument.
template <class N, class Arg> class NotifierFamily : public FamilyBase
{
public:
    explicit NotifierFamily(const char* name) : FamilyBase(name) {}
    // Every member belongs to the signed-in session (see SessionScope).
    NotifierFamily(const char* name, SessionScope session) : FamilyBase(name, session) {}

    const NotifierProvider<N>& operator()(const Arg& arg) const
    {
        auto it = m_members.find(arg);
        if (it == m_members.end()) {
            // The copied argument goes to the constructor of N on every build, so a rebuilt member
            // starts again from the same argument.
            auto member = std::make_unique<NotifierProvider<N>>(
                name(), this, [arg] { return std::make_shared<N>(arg); });
            it = m_members.emplace(arg, std::move(member)).first;
        }
        return *it->second;
    }

private:
    mutable std::unordered_map<Arg, std::unique_ptr<NotifierProvider<N>>, QtHasher> m_members;
};

namespace detail {
// The reference owns nothing: it is good only while something else holds the value.
template <class T> T& valueOf(ProviderElement& element)
{
    return *static_cast<T*>(element.value().get());
}
template <class N> N& notifierOf(ProviderElement& element)
{
    // The result is dropped, so the call is here only for what it does to the element, and it must
    // stay ahead of notifier().
    element.value();
    return *static_cast<N*>(element.notifier());
}
} // namespace detail

template <class T> T& Ref::read(const Provider<T>& provider)
{
    return detail::valueOf<T>(readElement(provider));
}
template <class T> T& Ref::watch(const Provider<T>& provider)
{
    return detail::valueOf<T>(watchElement(provider));
}
// The reference leads into the present state object. setState() puts a new object in its place, so
// copy whatever is needed beyond the next change.
template <class N> const typename N::State& Ref::read(const NotifierProvider<N>& provider)
{
    return detail::notifierOf<N>(readElement(provider)).state();
}
template <class N> const typename N::State& Ref::watch(const NotifierProvider<N>& provider)
{
    return detail::notifierOf<N>(watchElement(provider)).state();
}
template <class N> N& Ref::notifier(const NotifierProvider<N>& provider)
{
    return detail::notifierOf<N>(readElement(provider));
}

template <class T> T& ProviderScope::read(const Provider<T>& provider)
{
    return detail::valueOf<T>(element(provider));
}
template <class N> const typename N::State& ProviderScope::read(const NotifierProvider<N>& provider)
{
    return detail::notifierOf<N>(element(provider)).state();
}
template <class N> N& ProviderScope::notifier(const NotifierProvider<N>& provider)
{
    return detail::notifierOf<N>(element(provider));
}

// The type_identity_t keeps T from being deduced from the callback, which would fail for a plain
// lambda; T comes from the provider alone.
template <class T>
Subscription ProviderScope::listen(const Provider<T>& provider,
                                   std::type_identity_t<std::function<void(T&)>> onChange)
{
    ProviderElement& el = element(provider);
    // The value is fetched at each call, not captured once, so onChange gets the one the element
    // holds by then.
    return el.listen([&el, onChange = std::move(onChange)] { onChange(detail::valueOf<T>(el)); });
}

template <class N>
Subscription ProviderScope::listen(
    const NotifierProvider<N>& provider,
    std::function<void(const typename N::State&, const typename N::State&)> onChange)
{
    using S = typename N::State;
    ProviderElement& el = element(provider);
    // The inner pointer keeps the last seen state alive after the notifier has replaced it; the
    // outer one lets the lambda, whose captures are const, change what it remembers. With states
    // A, B and C, the calls get (A, B) and then (B, C).
    auto last = std::make_shared<std::shared_ptr<const S>>(detail::notifierOf<N>(el).sharedState());
    return el.listen([&el, last, onChange = std::move(onChange)] {
        std::shared_ptr<const S> next = detail::notifierOf<N>(el).sharedState();
        // Moved on before onChange runs, so that if onChange sets off this listener again, the
        // inner call starts from next and not from the older state.
        std::shared_ptr<const S> prev = std::exchange(*last, next);
        onChange(*prev, *next);
    });
}

} // namespace zt
